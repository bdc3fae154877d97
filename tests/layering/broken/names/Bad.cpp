#include "names/TextUnits.h"
#include "staff/StaffListUI.h"
