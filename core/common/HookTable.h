#pragma once
// A process-wide table of hooks (a struct of std::function members): one instance per table
// type, its members empty (no-ops to their callers) until a table is installed.
#include <utility>

template <class Table>
struct HookTable {
  static Table& Current() {
    static Table table;
    return table;
  }
  // Installs a set of hooks; empty members keep their default behaviour.
  static void Install(Table table) { Current() = std::move(table); }
  // Back to the defaults.
  static void Reset() { Current() = Table{}; }
};
