/*
 * Checks the built-in weapon table and the catalogue built from it against a second, hand-written
 * description of the weapon types. The free helpers pick out one type's entries and read the kind
 * and number back from a file identifier, so the tests can form the expected identifiers, names
 * and folders themselves and compare them with the table. The tests up to typeCodes() read the
 * table directly, while the later ones build their own WeaponCatalogue and look entries up by
 * folder key. The one thing they change outside themselves is the application's translator list,
 * which the translation test puts back before it checks its results.
 */
#include "core/model.h"
#include "core/weapontable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

using gw::WeaponCatalogue;
using gw::WeaponEntry;
using gw::BuiltinWeapon;

namespace {

// The weapon types as the weapon boxes know them: folder code, the word that
// starts the display names, model counts, part numbers and companion code.
struct TypeInfo
{
    // Stem of the file identifiers and first level of the folder: "two" gives "two001" and
    // "/two/two001/".
    QString code;
    QString word;
    // The "bs_" and plain models are numbered separately in their files but share one running
    // number in the display names, so this count is also the offset added to a plain model's
    // number.
    int bsModels;
    int plainModels;
    // Listed one by one and not as a count, because two types skip a number near the end.
    QList<int> parts;
    // Empty when the type has no companion. The table itself writes the text "NULL" in that case,
    // so the tests convert between the two.
    QString companion;
};

// Both ends are included: range(1, 11) gives eleven numbers. A first above last gives an empty
// list.
QList<int> range(int first, int last)
{
    QList<int> list;
    for (int n = first; n <= last; ++n)
        list << n;
    return list;
}

const QList<TypeInfo> &typeInfos()
{
    // The position in this list is the type number used by the table, from 0 to 13, so rows must
    // not be reordered or inserted on their own. The list is built once and lives until the
    // program ends, which lets callers keep a reference to a row. "range(1, 10) << 12" gives 1 to
    // 10 and then 12, which makes eleven parts with 11 left out.
    static const QList<TypeInfo> infos{
        {"two", "Greatsword", 6, 8, range(1, 10) << 12, ""},
        {"bow", "Bow", 4, 8, range(1, 11), "ya"},
        {"ham", "Hammer", 4, 7, range(1, 11), ""},
        {"lbg", "Light Bowgun", 2, 7, range(1, 12), ""},
        {"hbg", "Heavy Bowgun", 2, 8, range(1, 11), ""},
        {"lan", "Lance", 6, 8, range(1, 11), "sld"},
        {"gun", "Gun", 6, 8, range(1, 12), "sld"},
        {"caxe", "Charge Blade", 4, 7, range(1, 11), "sld"},
        {"swo", "Long Sword", 6, 8, range(1, 12), "saya"},
        {"sou", "Dual Blades", 6, 7, range(1, 12), "sou_r"},
        {"saxe", "Switch Axe", 4, 7, range(1, 12), ""},
        {"one", "Sword & Shield", 6, 8, range(1, 11) << 13, "sld"},
        {"hue", "Hunting Horn", 4, 7, range(1, 12), ""},
        {"rod", "Insect Glaive", 4, 6, range(1, 12), ""},
    };
    return infos;
}

// Keeps the table's order, so callers can compare the result position by position. A type that
// isn't in the table gives an empty list.
QList<BuiltinWeapon> entriesOfType(int type)
{
    QList<BuiltinWeapon> list;
    for (const BuiltinWeapon &w : gw::builtinWeapons()) {
        if (w.type == type)
            list << w;
    }
    return list;
}

QString name(const BuiltinWeapon &w)
{
    return QString::fromUtf8(w.name);
}

// Kind rank in catalogue order (0 "bs_" model, 1 plain model, 2 part) and the
// entry's own number, read back from its file identifier.
QPair<int, int> kindAndNumber(const BuiltinWeapon &w)
{
    // The letters after the optional prefix can't contain an underscore, and exactly three digits
    // must end the text. "bs_two001" gives kind 0 and number 1, "two008" gives 1 and 8, and
    // "op_two012" gives 2 and 12. A companion such as "bs_sou_r003" doesn't match, so this fits
    // only an entry's main identifier.
    static const QRegularExpression re(QStringLiteral("^(bs_|op_)?[a-z]+(\\d{3})$"));
    const QRegularExpressionMatch m = re.match(w.fileId);
    // The kind -1 marks an identifier of unknown form; callers have to test for it before they use
    // the number.
    if (!m.hasMatch())
        return {-1, -1};
    const int kind = m.captured(1) == QLatin1String("bs_") ? 0 : m.captured(1).isEmpty() ? 1 : 2;
    return {kind, m.captured(2).toInt()};
}

// Translates every text of the "MainWindow" context to "[text]", so that a
// translated name and an untranslated one can be told apart.
class BracketTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file reports itself as empty, and installTranslator() returns
    // false for an empty translator. Without this override the test that installs it would fail at
    // that step.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so the source text is used.
        // An empty but non-null string would count as a translation and blank the text. qstrcmp()
        // accepts a null context and treats it as different.
        if (qstrcmp(context, "MainWindow") != 0 || !source || !*source)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in "_data" isn't run as a test; it fills the rows for the slot with the same
// name without that ending, which then runs once per row.
class TestWeaponCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void totals();
    void perType_data();
    void perType();
    void samples_data();
    void samples();
    void partNumberGaps_data();
    void partNumberGaps();
    void gunNames();
    void catalogueOrder();
    void literalNamesMatchTheFormedNames();
    void partsHaveNoCompanion();
    void tenthPart();
    void typeCodes();
    void catalogueFollowsTheTable();
    void keysAreUniqueAndFound();
    void namesAreTranslatedKeysAreNot();
    void companionIds_data();
    void companionIds();
    void everyCompanionFollowsItsType();
};

void TestWeaponCatalogue::totals()
{
    const QVector<BuiltinWeapon> &all = gw::builtinWeapons();
    QCOMPARE(all.size(), 330);
    int parts = 0;
    QSet<QString> names;
    QSet<QString> folders;
    for (const BuiltinWeapon &w : all) {
        parts += w.part ? 1 : 0;
        names.insert(name(w));
        folders.insert(w.folder);
    }
    // The models of the fourteen types add up as 14+12+11+9+10+14+14+11+14+13+11+14+11+10 = 168.
    QCOMPARE(all.size() - parts, 168);
    // Six types have 11 parts and eight have 12: 66 + 96 = 162. Adding a weapon to the table means
    // changing these totals, the counts in perType_data() and the rows of typeInfos() together.
    QCOMPARE(parts, 162);
    // Entries are looked up by name and installed by folder: both must be unique.
    QCOMPARE(names.size(), 330);
    QCOMPARE(folders.size(), 330);
}

void TestWeaponCatalogue::perType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("models");
    QTest::addColumn<int>("parts");
    // Models and parts for each type, in type order. They are written out and not computed from
    // typeInfos(), so perType() can check that list as well as the table.
    const int counts[][2] = {{14, 11}, {12, 11}, {11, 11}, {9, 12}, {10, 11}, {14, 11}, {14, 12},
                             {11, 11}, {14, 12}, {13, 12}, {11, 12}, {14, 12}, {11, 12}, {10, 12}};
    for (int type = 0; type < 14; ++type)
        QTest::addRow("%d %s", type, qPrintable(typeInfos()[type].code)) << type << counts[type][0] << counts[type][1];
}

// Every entry of one type, formed from the type's table row.
void TestWeaponCatalogue::perType()
{
    QFETCH(int, type);
    QFETCH(int, models);
    QFETCH(int, parts);
    const TypeInfo &t = typeInfos()[type];

    const QList<BuiltinWeapon> entries = entriesOfType(type);
    // The sizes are compared first, so a missing or extra entry shows up as a wrong count and not
    // as a list that differs somewhere in the middle.
    QCOMPARE(entries.size(), models + parts);
    QCOMPARE(t.bsModels + t.plainModels, models);
    QCOMPARE(t.parts.size(), parts);

    // The three lists are filled in step, one element per entry, and compared whole at the end.
    // That checks the order and the numbering along with the texts.
    QStringList fileIds, seconds, folders;
    for (const BuiltinWeapon &w : entries) {
        fileIds << w.fileId;
        seconds << w.secondFileId;
        folders << w.folder;
        QCOMPARE(w.imageName, w.fileId);
    }

    QStringList expectedIds, expectedSeconds, expectedFolders;
    const QString none = QStringLiteral("NULL");
    // The expected lists must grow in the table's order: "bs_" models, plain models, then parts.
    // For the lance, n = 4 gives "bs_lan004", "bs_sld004" and "/lan/bs_lan004/".
    for (int n = 1; n <= t.bsModels; ++n) {
        const QString nnn = QString::number(n).rightJustified(3, '0');
        expectedIds << "bs_" + t.code + nnn;
        expectedSeconds << (t.companion.isEmpty() ? none : "bs_" + t.companion + nnn);
        expectedFolders << "/" + t.code + "/bs_" + t.code + nnn + "/";
    }
    // The file number starts again at 1 here; only the display name carries on from the "bs_"
    // models.
    for (int n = 1; n <= t.plainModels; ++n) {
        const QString nnn = QString::number(n).rightJustified(3, '0');
        expectedIds << t.code + nnn;
        expectedSeconds << (t.companion.isEmpty() ? none : t.companion + nnn);
        expectedFolders << "/" + t.code + "/" + t.code + nnn + "/";
    }
    // Parts sit one folder deeper, under "parts". Their second identifier is "NULL" even for types
    // with a companion, since the table doesn't record a part's companion; companionId() gives it
    // instead.
    for (int n : t.parts) {
        const QString nnn = QString::number(n).rightJustified(3, '0');
        expectedIds << "op_" + t.code + nnn;
        expectedSeconds << none;
        expectedFolders << "/" + t.code + "/parts/op_" + t.code + nnn + "/";
    }
    QCOMPARE(fileIds, expectedIds);
    QCOMPARE(seconds, expectedSeconds);
    QCOMPARE(folders, expectedFolders);
}

void TestWeaponCatalogue::samples_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("part");
    QTest::addColumn<QString>("fileId");
    QTest::addColumn<QString>("secondFileId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");

    QTest::newRow("first bs_ model") << 0 << false << "bs_two001" << "NULL" << "Greatsword 01" << "/two/bs_two001/";
    // The file number is 8, and the six "bs_" models before it make the shown number 6 + 8 = 14.
    QTest::newRow("last plain model") << 0 << false << "two008" << "NULL" << "Greatsword 14" << "/two/two008/";
    QTest::newRow("part after the gap") << 0 << true << "op_two012" << "NULL" << "Greatsword Part 12"
                                        << "/two/parts/op_two012/";
    QTest::newRow("bow arrows of a bs_ model") << 1 << false << "bs_bow004" << "bs_ya004" << "Bow 04"
                                               << "/bow/bs_bow004/";
    // The bow has four "bs_" models, so plain model 1 is shown as 4 + 1 = 05.
    QTest::newRow("plain numbers run on") << 1 << false << "bow001" << "ya001" << "Bow 05" << "/bow/bow001/";
    QTest::newRow("sheath") << 8 << false << "swo008" << "saya008" << "Long Sword 14" << "/swo/swo008/";
    QTest::newRow("second blade") << 9 << false << "bs_sou003" << "bs_sou_r003" << "Dual Blades 03"
                                  << "/sou/bs_sou003/";
    QTest::newRow("shield part after the gap") << 11 << true << "op_one013" << "NULL" << "Sword & Shield Part 13"
                                               << "/one/parts/op_one013/";
    QTest::newRow("last glaive model") << 13 << false << "rod006" << "NULL" << "Insect Glaive 10" << "/rod/rod006/";
    QTest::newRow("lance shield") << 5 << false << "lan004" << "sld004" << "Lance 10" << "/lan/lan004/";
}

void TestWeaponCatalogue::samples()
{
    QFETCH(int, type);
    QFETCH(bool, part);
    QFETCH(QString, fileId);
    QFETCH(QString, secondFileId);
    QFETCH(QString, name);
    QFETCH(QString, folder);

    // Points into the table and is used after the loop, so this relies on builtinWeapons()
    // returning a reference to storage that outlasts the loop.
    const BuiltinWeapon *found = nullptr;
    for (const BuiltinWeapon &w : gw::builtinWeapons()) {
        // The fetched variable "name" hides the helper function of the same name; the "::" is
        // needed to reach the function.
        if (::name(w) == name) {
            found = &w;
            break;
        }
    }
    QVERIFY2(found, qPrintable(name));
    QCOMPARE(found->type, type);
    QCOMPARE(found->part, part);
    QCOMPARE(found->fileId, fileId);
    QCOMPARE(found->secondFileId, secondFileId);
    QCOMPARE(found->folder, folder);
    QCOMPARE(found->imageName, fileId);
}

void TestWeaponCatalogue::partNumberGaps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("lastParts");
    // The parts run 1 to 10 and then 12, so the last three are 09, 10 and 12. The third row is the
    // control: with no gap, the last three numbers follow each other.
    QTest::newRow("greatsword") << 0 << QStringList{"Greatsword Part 09", "Greatsword Part 10", "Greatsword Part 12"};
    QTest::newRow("sword and shield")
        << 11 << QStringList{"Sword & Shield Part 10", "Sword & Shield Part 11", "Sword & Shield Part 13"};
    QTest::newRow("no gap") << 3 << QStringList{"Light Bowgun Part 10", "Light Bowgun Part 11", "Light Bowgun Part 12"};
}

void TestWeaponCatalogue::partNumberGaps()
{
    QFETCH(int, type);
    QFETCH(QStringList, lastParts);
    QStringList partNames;
    for (const BuiltinWeapon &w : entriesOfType(type)) {
        if (w.part)
            partNames << name(w);
    }
    QCOMPARE(partNames.mid(partNames.size() - 3), lastParts);
}

void TestWeaponCatalogue::gunNames()
{
    QStringList expected;
    // Fourteen models are six "bs_" ones and eight plain ones under a single running number. The
    // arguments 2, 10 and '0' mean two places, base ten and zero padding, so 5 becomes "05".
    for (int k = 1; k <= 14; ++k)
        expected << QStringLiteral("Gun %1").arg(k, 2, 10, QLatin1Char('0'));
    for (int k = 1; k <= 12; ++k)
        expected << QStringLiteral("Gun Part %1").arg(k, 2, 10, QLatin1Char('0'));
    QStringList names;
    for (const BuiltinWeapon &w : entriesOfType(6))
        names << name(w);
    QCOMPARE(names, expected);
}

// Types ascending; within a type the "bs_" models, the plain models, then the
// parts, each by ascending number.
void TestWeaponCatalogue::catalogueOrder()
{
    const QVector<BuiltinWeapon> &all = gw::builtinWeapons();
    for (int i = 0; i < all.size(); ++i) {
        const BuiltinWeapon &w = all[i];
        const QPair<int, int> key = kindAndNumber(w);
        // An identifier of unknown form stops the test here, before its -1 values can enter the
        // order comparison below.
        QVERIFY2(key.first >= 0, qPrintable(w.fileId));
        // The part flag and the "op_" prefix are stored separately in the table and must agree.
        QCOMPARE(key.first == 2, w.part);
        if (i == 0)
            continue;
        const BuiltinWeapon &before = all[i - 1];
        const QPair<int, int> previous = kindAndNumber(before);
        // Compares type, then kind, then number. Every comparison is strict, so two entries with
        // the same type, kind and number fail as well as two in the wrong order.
        const bool ascending = before.type < w.type
            || (before.type == w.type
                && (previous.first < key.first || (previous.first == key.first && previous.second < key.second)));
        QVERIFY2(ascending, qPrintable(before.fileId + " before " + w.fileId));
    }
    QCOMPARE(all.first().type, 0);
    QCOMPARE(all.last().type, 13);
}

// The display names are written out as literals for the translators; each must
// be the name formed from its entry: the type word and the model's running
// number (plain models continue after the "bs_" models) or "Part" and the part number.
void TestWeaponCatalogue::literalNamesMatchTheFormedNames()
{
    for (const BuiltinWeapon &w : gw::builtinWeapons()) {
        const TypeInfo &t = typeInfos()[w.type];
        const QPair<int, int> key = kindAndNumber(w);
        QString formed;
        switch (key.first) {
        case 0: formed = t.word + QStringLiteral(" %1").arg(key.second, 2, 10, QLatin1Char('0')); break;
        // For "rod006" the offset is 4, so the formed name is "Insect Glaive 10".
        case 1: formed = t.word + QStringLiteral(" %1").arg(t.bsModels + key.second, 2, 10, QLatin1Char('0')); break;
        case 2: formed = t.word + QStringLiteral(" Part %1").arg(key.second, 2, 10, QLatin1Char('0')); break;
        default: QFAIL(qPrintable("unexpected file identifier " + w.fileId));
        }
        QCOMPARE(name(w), formed);
    }
}

void TestWeaponCatalogue::partsHaveNoCompanion()
{
    int parts = 0;
    for (const BuiltinWeapon &w : gw::builtinWeapons()) {
        if (!w.part)
            continue;
        ++parts;
        QCOMPARE(w.secondFileId, QStringLiteral("NULL"));
    }
    QCOMPARE(parts, 162);
}

void TestWeaponCatalogue::tenthPart()
{
    // The list needs a name of its own because the iterators below point into it; each call of
    // entriesOfType() returns a separate list.
    const QList<BuiltinWeapon> greatswords = entriesOfType(0);
    auto it = std::find_if(greatswords.cbegin(), greatswords.cend(),
                           [](const BuiltinWeapon &w) { return name(w) == QLatin1String("Greatsword Part 10"); });
    QVERIFY(it != greatswords.cend());
    QVERIFY(it->part);
    QCOMPARE(it->fileId, QStringLiteral("op_two010"));
    QCOMPARE(it->imageName, QStringLiteral("op_two010"));
    QCOMPARE(it->folder, QStringLiteral("/two/parts/op_two010/"));
}

void TestWeaponCatalogue::typeCodes()
{
    QStringList codes;
    for (int type = 0; type < 14; ++type)
        codes << gw::weaponTypeCode(type);
    QCOMPARE(codes, (QStringList{"two", "bow", "ham", "lbg", "hbg", "lan", "gun", "caxe", "swo", "sou", "saxe", "one",
                                 "hue", "rod"}));
    // Type numbers just outside 0 to 13 must give an empty code.
    QVERIFY(gw::weaponTypeCode(-1).isEmpty());
    QVERIFY(gw::weaponTypeCode(14).isEmpty());
    // Together with the list above, this ties the HeavyBowgunType constant to position 4.
    QCOMPARE(gw::weaponTypeCode(gw::HeavyBowgunType), QStringLiteral("hbg"));
    QStringList companions, expectedCompanions;
    for (int type = 0; type < 14; ++type) {
        companions << gw::weaponCompanionCode(type);
        expectedCompanions << typeInfos()[type].companion;
    }
    QCOMPARE(companions, expectedCompanions);
    QVERIFY(gw::weaponCompanionCode(-1).isEmpty());
    QVERIFY(gw::weaponCompanionCode(14).isEmpty());
    for (const BuiltinWeapon &w : gw::builtinWeapons())
        QVERIFY2(w.folder.startsWith("/" + gw::weaponTypeCode(w.type) + "/"), qPrintable(w.folder));
}

// The catalogue shows the table's entries in the table's order, each keyed by
// its folder.
void TestWeaponCatalogue::catalogueFollowsTheTable()
{
    const WeaponCatalogue catalogue = WeaponCatalogue::build();
    const QVector<BuiltinWeapon> &builtins = gw::builtinWeapons();
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(catalogue.entries().size(), builtins.size());
    for (int i = 0; i < builtins.size(); ++i) {
        const BuiltinWeapon &w = builtins.at(i);
        const WeaponEntry &e = catalogue.entries().at(i);
        QCOMPARE(e.key, w.folder);
        QCOMPARE(e.folder, w.folder);
        QCOMPARE(e.type, w.type);
        QCOMPARE(e.part, w.part);
        QCOMPARE(e.fileId, w.fileId);
        QCOMPARE(e.secondFileId, w.secondFileId);
        QCOMPARE(e.imageName, w.imageName);
        QCOMPARE(e.untranslatedName, name(w));
        QCOMPARE(e.name, name(w)); // no translator installed
    }

    // One sample written out in full.
    const WeaponEntry *found = catalogue.find(QStringLiteral("/sou/parts/op_sou012/"));
    QVERIFY(found);
    QCOMPARE(found->type, 9);
    QVERIFY(found->part);
    QCOMPARE(found->fileId, QStringLiteral("op_sou012"));
    QCOMPARE(found->secondFileId, QStringLiteral("NULL"));
    QCOMPARE(found->name, QStringLiteral("Dual Blades Part 12"));
    QCOMPARE(found->imageName, QStringLiteral("op_sou012"));
    QCOMPARE(found->folder, QStringLiteral("/sou/parts/op_sou012/"));
}

// Entries are chosen and remembered by key: no two may share one, and each
// key leads back to its own entry.
void TestWeaponCatalogue::keysAreUniqueAndFound()
{
    const WeaponCatalogue catalogue = WeaponCatalogue::build();
    QSet<QString> keys;
    for (const WeaponEntry &e : catalogue.entries()) {
        QVERIFY2(!keys.contains(e.key), qPrintable(e.key));
        keys.insert(e.key);
        // Compares addresses, not contents: find() has to return the very entry held by the
        // catalogue, so an equal copy would fail.
        QCOMPARE(catalogue.find(e.key), &e);
    }
    // Among the keys tried below, "/two/parts/op_two011/" is well formed but names the number the
    // greatsword parts skip, so a correct shape alone must not find anything.
    QCOMPARE(keys.size(), 330);
    // Only a whole folder finds an entry: not a file identifier, not a name,
    // not a folder without its slashes.
    for (const QString &key : {QStringLiteral("op_sou012"), QStringLiteral("Dual Blades Part 12"),
                               QStringLiteral("sou/parts/op_sou012"), QStringLiteral("/two/parts/op_two011/"),
                               QStringLiteral("")})
        QVERIFY2(catalogue.find(key) == nullptr, qPrintable(key));
    // A catalogue that was not made by build() has no entries, and a lookup in it must give null
    // even for a key the table contains.
    QVERIFY(WeaponCatalogue().find(QStringLiteral("/two/two001/")) == nullptr);
}

// Shown names follow the language; keys, identifiers and image names stay.
void TestWeaponCatalogue::namesAreTranslatedKeysAreNot()
{
    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The names are translated while the catalogue is built, so the translator has to be installed
    // before this call.
    const WeaponCatalogue catalogue = WeaponCatalogue::build();
    // Removed before the checks on purpose: the bracketed name must survive in the catalogue
    // already built, while the one built in the last check must come out untranslated.
    QCoreApplication::removeTranslator(&translator);

    const WeaponEntry *bow = catalogue.find(QStringLiteral("/bow/bow001/"));
    QVERIFY(bow);
    QCOMPARE(bow->name, QStringLiteral("[Bow 05]"));
    QCOMPARE(bow->untranslatedName, QStringLiteral("Bow 05"));
    QCOMPARE(bow->fileId, QStringLiteral("bow001"));
    QCOMPARE(bow->imageName, QStringLiteral("bow001"));
    // The temporary catalogue lives until the comparison has finished, so the entry pointer is
    // valid for as long as it is used here.
    QCOMPARE(WeaponCatalogue::build().find(QStringLiteral("/bow/bow001/"))->name, QStringLiteral("Bow 05"));
}

void TestWeaponCatalogue::companionIds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("companion"); // "" = none

    QTest::newRow("bow model: its arrows") << "/bow/bow003/" << "ya003";
    QTest::newRow("bs_ bow model") << "/bow/bs_bow004/" << "bs_ya004";
    QTest::newRow("greatsword model: none") << "/two/two001/" << "";
    QTest::newRow("bs_ greatsword model: none") << "/two/bs_two006/" << "";
    QTest::newRow("lance model: shield") << "/lan/lan004/" << "sld004";
    QTest::newRow("dual blades model: second blade") << "/sou/bs_sou003/" << "bs_sou_r003";
    // The table stores "NULL" as this part's second identifier, so the expected "op_saya003" has
    // to come from the type's companion code and the part's number.
    QTest::newRow("long sword part: sheath part") << "/swo/parts/op_swo003/" << "op_saya003";
    QTest::newRow("dual blades part") << "/sou/parts/op_sou012/" << "op_sou_r012";
    QTest::newRow("shield part after the gap") << "/one/parts/op_one013/" << "op_sld013";
    QTest::newRow("bow part") << "/bow/parts/op_bow001/" << "op_ya001";
    QTest::newRow("greatsword part: none") << "/two/parts/op_two012/" << "";
    QTest::newRow("glaive part: none") << "/rod/parts/op_rod001/" << "";
}

void TestWeaponCatalogue::companionIds()
{
    QFETCH(QString, key);
    QFETCH(QString, companion);
    // Kept in a variable because find() returns a pointer to an entry inside the catalogue.
    const WeaponCatalogue catalogue = WeaponCatalogue::build();
    const WeaponEntry *entry = catalogue.find(key);
    QVERIFY2(entry, qPrintable(key));
    QCOMPARE(entry->companionId(), companion);
    QCOMPARE(entry->hasCompanion(), !companion.isEmpty());
}

// Every entry's companion, formed from the type table above: a model's is
// the companion model of the same number, a part's the companion's part of
// the same number; a type without a companion gives none.
void TestWeaponCatalogue::everyCompanionFollowsItsType()
{
    const WeaponCatalogue catalogue = WeaponCatalogue::build();
    int withCompanion = 0;
    for (const WeaponEntry &e : catalogue.entries()) {
        const TypeInfo &t = typeInfos()[e.type];
        QString expected;
        if (!t.companion.isEmpty()) {
            // The last three characters are the number with its zeros. "op_sou012" gives "012",
            // which with the part prefix and the code "sou_r" makes "op_sou_r012"; "bs_sou003"
            // makes "bs_sou_r003".
            const QString number = e.fileId.right(3);
            const QString prefix = e.part ? QStringLiteral("op_") : e.fileId.startsWith("bs_") ? QStringLiteral("bs_")
                                                                                                 : QString();
            expected = prefix + t.companion + number;
        }
        QCOMPARE(e.companionId(), expected);
        // The table's "NULL" marker must not come through as if it were an identifier; no
        // companion means an empty text.
        QVERIFY(!e.companionId().contains(QLatin1String("NULL")));
        // Counting the entries that expect a companion guards against a loop that passes because
        // too few of them were checked.
        withCompanion += expected.isEmpty() ? 0 : 1;
    }
    // Every model and part of bow (23), lance (25), gunlance (26), charge
    // blade (22), long sword (26), dual blades (25), sword & shield (26).
    QCOMPARE(withCompanion, 173);
}

// Creates a QCoreApplication without a GUI, which installTranslator() needs, and runs the slots.
// The include after it is required because the Q_OBJECT class is defined in a source file, so its
// moc output has to be compiled here.
QTEST_GUILESS_MAIN(TestWeaponCatalogue)
#include "tst_weaponcatalogue.moc"
