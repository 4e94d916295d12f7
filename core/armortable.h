#ifndef GARBWRIGHT_ARMORTABLE_H
#define GARBWRIGHT_ARMORTABLE_H

#include <QString>
#include <QStringList>

namespace gw {

// One row of the built-in armor table. Names are the untranslated source texts
// (context "MainWindow"); an absent piece has an empty name.
struct BuiltinArmor
{
    int id;
    int variant;
    int type; // 0 playable, 1 non-playable
    const char *name;
    const char *head;
    const char *body;
    const char *arm;
    const char *wst;
    const char *leg;
};

// The 89 built-in sets in table order.
const BuiltinArmor *builtinArmors();
int builtinArmorCount();


} // namespace gw

#endif
