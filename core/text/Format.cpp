#include "core/text/Format.h"

std::string FormatArg::Render(std::string_view) const {
  switch (kind_) {
    case Kind::Int: return std::to_string(i_);
    case Kind::UInt: return std::to_string(u_);
    case Kind::Float: return std::to_string(f_);
    case Kind::Double: return std::to_string(d_);
    case Kind::Bool: return i_ ? "True" : "False";
    case Kind::Text: return std::string(s_);
  }
  return {};
}

std::string FormatTextArgs(std::string_view fmt, std::span<const FormatArg>) { return std::string(fmt); }
