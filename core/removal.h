#ifndef GARBWRIGHT_REMOVAL_H
#define GARBWRIGHT_REMOVAL_H

#include "core/result.h"

#include <QString>

namespace gw {

// Removes the files the install record lists under nativePc/`folder` ("pl",
// "wp", or one piece's or model's folder such as "pl/f_equip/pl004_0000/helm"),
// puts back every file kept aside, removes the recorded folders once empty and
// leaves everything else where it is. Running it again does nothing more.
Result removeInstalled(const QString &nativePc, const QString &folder);

} // namespace gw

#endif
