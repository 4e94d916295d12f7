/*
 * Builds the fixed list of built-in weapons from two tables and looks up the codes of a weapon
 * type. One table holds the codes and counts of each type, the other the display names;
 * buildCatalogue() walks the first and takes the names from the second one by one, so position
 * alone ties a name to its model. The list is built on the first call of builtinWeapons() and
 * shared from then on, while the two code lookups read the type table directly and do not need the
 * list. A changed count in the type table therefore needs a matching change at the same place
 * among the names.
 */
#include "core/weapontable.h"

#include <QtGlobal>

#include <iterator>

namespace gw {

namespace {

// One weapon type: its folder code, how many "bs_" and plain models it has,
// its part numbers (1 to lastPart, without missingPart when that is not 0)
// and the code of its models' companion model (nullptr when they have none).
struct WeaponType
{
    // Used both as the folder of the type and as the stem of its file ids: "two" gives the folder
    // "/two/" and the ids "bs_two001", "two001" and "op_two001". Changing a code thus moves every
    // path and id of the type at once.
    const char *code;
    // A count, not a highest id with gaps: the models are numbered from 1 without a break. These
    // come first within the type, so the 6 of "two" gives bs_two001 to bs_two006, which take the
    // names Greatsword 01 to 06.
    int bsModels;
    // The file numbers start again at 1 here while the display numbers run on. The 8 plain models
    // of "two" are two001 to two008 but are named Greatsword 07 to 14, so a display number must
    // not be used as a file number.
    int plainModels;
    // The highest part number, which is not the number of parts when one is missing: "two" has 12
    // here and lacks part 11, which leaves 11 parts.
    int lastPart;
    // There is room for a single gap per type. 0 can stand for "no gap" because part numbers begin
    // at 1, so the test against it in buildCatalogue() is then never met.
    int missingPart;
    // A companion's id takes the prefix and number of its model: "bs_bow001" goes with "bs_ya001"
    // and "bow001" with "ya001". Several types share "sld", so "sld001" is the second id of
    // lan001, gun001, caxe001 and one001 alike, and a companion id alone does not tell which entry
    // it belongs to.
    const char *companion;
};

// Indexed by weapon type, the item index of the weapon type box.
const WeaponType kWeaponTypes[] = {
    {"two", 6, 8, 12, 11, nullptr},
    {"bow", 4, 8, 11, 0, "ya"},
    {"ham", 4, 7, 11, 0, nullptr},
    {"lbg", 2, 7, 12, 0, nullptr},
    {"hbg", 2, 8, 11, 0, nullptr},
    {"lan", 6, 8, 11, 0, "sld"},
    {"gun", 6, 8, 12, 0, "sld"},
    {"caxe", 4, 7, 11, 0, "sld"},
    {"swo", 6, 8, 12, 0, "saya"},
    {"sou", 6, 7, 12, 0, "sou_r"},
    {"saxe", 4, 7, 12, 0, nullptr},
    {"one", 6, 8, 13, 12, "sld"},
    {"hue", 4, 7, 12, 0, nullptr},
    {"rod", 4, 6, 12, 0, nullptr},
};

// Kept as a signed int because type numbers are passed as int: compared with the unsigned result
// of std::size, a type of -1 would turn into a huge number.
constexpr int kWeaponTypeCount = static_cast<int>(std::size(kWeaponTypes));

// The display names of all entries in catalogue order, written out so that
// every name is a source text of its own for the translators (context
// "MainWindow"). They must follow the order in which buildCatalogue() forms
// the entries: per type the "bs_" models, the plain models, then the parts.
const char *const kWeaponNames[] = {
    // 0: two
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Greatsword Part 12"),
    // 1: bow
    QT_TRANSLATE_NOOP("MainWindow", "Bow 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Bow Part 11"),
    // 2: ham
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Hammer Part 11"),
    // 3: lbg
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Light Bowgun Part 12"),
    // 4: hbg
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Heavy Bowgun Part 11"),
    // 5: lan
    QT_TRANSLATE_NOOP("MainWindow", "Lance 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Lance Part 11"),
    // 6: gun
    QT_TRANSLATE_NOOP("MainWindow", "Gun 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Gun Part 12"),
    // 7: caxe
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Charge Blade Part 11"),
    // 8: swo
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Long Sword Part 12"),
    // 9: sou
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Dual Blades Part 12"),
    // 10: saxe
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Switch Axe Part 12"),
    // 11: one
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 12"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 13"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield 14"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Sword & Shield Part 13"),
    // 12: hue
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Hunting Horn Part 12"),
    // 13: rod
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 01"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 02"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 03"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 04"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 05"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 06"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 07"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 08"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 09"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 10"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 11"),
    QT_TRANSLATE_NOOP("MainWindow", "Insect Glaive Part 12"),
};

// Counts the names that are written out, not the entries that the type table yields. Both come to
// 330 (25 for "two", 23 for "bow" and so on), and buildCatalogue() asserts that they agree.
constexpr int kWeaponNameCount = static_cast<int>(std::size(kWeaponNames));

// Pads a number with zeros to the width used in file ids: 7 becomes "007" and 12 becomes "012".
// The width is a minimum, so 1000 would keep its four digits; the largest number in the type table
// is 13.
QString threeDigits(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Goes through the types in table order and, within a type, through the "bs_" models, the plain
// models and the parts, handing each to add(), which gives it the next name. The 14 models and 11
// parts of "two" fill positions 0 to 24, so bs_bow001 lands on 25 as "Bow 01". Swapping two of the
// inner loops, or two rows of the type table, would still give 330 entries but with wrong names.
QVector<BuiltinWeapon> buildCatalogue()
{
    QVector<BuiltinWeapon> entries;
    // The number of names is also the number of entries expected, so the list grows to its full
    // size without moving its contents.
    entries.reserve(kWeaponNameCount);
    // The position of the next unused name. It runs on through all types and is not reset per
    // type, which is why one wrong count shifts the names of everything after it.
    int nameIndex = 0;
    // Pairs the next literal name with an entry; the names table and the type
    // table are kept in step by the catalogue test.
    auto add = [&](int type, bool part, const QString &fileId, const QString &secondFileId, const QString &folder) {
        // Reports a type table that yields more entries than there are names. Qt leaves this check
        // out of release builds, where the plain test below does the work.
        Q_ASSERT(nameIndex < kWeaponNameCount);
        // Keeps the read of the names table within its bounds. With one model too many in "two",
        // each later entry would take the name of its neighbour and the 331st would find no name
        // and be left out.
        if (nameIndex >= kWeaponNameCount)
            return;
        // The only place that moves nameIndex on, so a name is used up exactly when an entry is
        // added. The file id is given twice because the picture of an entry goes by the same name
        // as its model. The name stays a pointer to a string literal: it is valid for the whole
        // run, must not be freed, and is translated only where it is shown.
        entries.append(BuiltinWeapon{type, part, fileId, secondFileId, kWeaponNames[nameIndex++], fileId, folder});
    };

    // The row number becomes the `type` of the entry, the same number that weaponTypeCode() and
    // weaponCompanionCode() take. Reordering the rows therefore changes what a type number means
    // everywhere.
    for (int type = 0; type < kWeaponTypeCount; ++type) {
        const WeaponType &t = kWeaponTypes[type];
        const QString code = QLatin1String(t.code);
        // Carries a slash at both ends so that the folders below can be joined on without more
        // checks: "/two/" and "bs_two001" with a closing slash give "/two/bs_two001/".
        const QString typeFolder = QLatin1Char('/') + code + QLatin1Char('/');

        // The loop bounds include the count because numbering starts at 1; a count of 0 would
        // simply add nothing.
        for (int n = 1; n <= t.bsModels; ++n) {
            const QString fileId = QStringLiteral("bs_") + code + threeDigits(n);
            // A model without a companion gets the text "NULL", not an empty or null string, so
            // code that reads secondFileId has to compare with that text. For the dual blades the
            // companion of bs_sou001 is "bs_sou_r001".
            const QString second = t.companion
                ? QStringLiteral("bs_") + QLatin1String(t.companion) + threeDigits(n)
                : QStringLiteral("NULL");
            add(type, false, fileId, second, typeFolder + fileId + QLatin1Char('/'));
        }
        // Must follow the "bs_" loop, as the names do. For the bow, whose entries begin at
        // position 25 with 4 "bs_" models, bow001 takes position 29: it is "Bow 05", lies in
        // "/bow/bow001/" and has the companion "ya001".
        for (int n = 1; n <= t.plainModels; ++n) {
            const QString fileId = code + threeDigits(n);
            const QString second = t.companion ? QLatin1String(t.companion) + threeDigits(n) : QStringLiteral("NULL");
            add(type, false, fileId, second, typeFolder + fileId + QLatin1Char('/'));
        }
        // lastPart itself is included. For the sword and shield this gives op_one001 to op_one011
        // and then op_one013.
        for (int n = 1; n <= t.lastPart; ++n) {
            // The skipped number uses up no name, so the names table has to leave it out too. In
            // "two", op_two010 takes position 23 and op_two012 takes 24, and the names go from
            // Greatsword Part 10 straight to Part 12.
            if (n == t.missingPart)
                continue;
            const QString fileId = QStringLiteral("op_") + code + threeDigits(n);
            // Parts lie one folder deeper than models, as in "/two/parts/op_two012/". They get no
            // companion even where the models of the type have one: op_bow001 has "NULL" although
            // bow001 goes with "ya001".
            add(type, true, fileId, QStringLiteral("NULL"), typeFolder + QStringLiteral("parts/") + fileId + QLatin1Char('/'));
        }
    }
    // Catches the opposite mismatch from the one in add(): names left over because the type table
    // yields too few entries. With one model too few the count would end at 329.
    Q_ASSERT(nameIndex == kWeaponNameCount);
    return entries;
}

} // namespace

// Gives out one shared list by reference, so callers may keep the reference or pointers to its
// entries while the program runs. Nothing can change the list after it is built, and an entry's
// index stays the same from call to call.
const QVector<BuiltinWeapon> &builtinWeapons()
{
    // Built when first asked for, not at program start. The language lets only one thread run this
    // initialisation while others wait, so no lock is needed around the first call.
    static const QVector<BuiltinWeapon> entries = buildCatalogue();
    return entries;
}

// A number outside the table gives a null string and no error, so the -1 of a box without a
// current item is harmless here. 9 gives "sou", 14 gives nothing.
QString weaponTypeCode(int type)
{
    if (type < 0 || type >= kWeaponTypeCount)
        return QString();
    return QLatin1String(kWeaponTypes[type].code);
}

// Gives the bare code, without the "bs_" prefix or number that make it a file id: 8 gives "saya".
// An empty answer means either a type without a companion, such as 0, or a number outside the
// table; the caller cannot tell the two apart.
QString weaponCompanionCode(int type)
{
    // The range has to be tested before the companion is looked at, since the last condition
    // already reads the table row. It also keeps a null pointer away from the conversion below.
    if (type < 0 || type >= kWeaponTypeCount || !kWeaponTypes[type].companion)
        return QString();
    return QLatin1String(kWeaponTypes[type].companion);
}

} // namespace gw
