#include "armor/armorcatalogue.h"
#include "armor/armorset.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using gw::BuiltinArmor;

namespace {

const QChar alpha(0x03B1);
const QChar beta(0x03B2);

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

QList<const BuiltinArmor *> rows()
{
    QList<const BuiltinArmor *> list;
    for (int i = 0; i < gw::builtinArmorCount(); ++i)
        list.append(gw::builtinArmors() + i);
    return list;
}

const BuiltinArmor *findRow(const QString &name)
{
    for (const BuiltinArmor *row : rows()) {
        if (text(row->name) == name)
            return row;
    }
    return nullptr;
}

enum Field { SetName, Head, Body, Arm, Wst, Leg };

// An armorSet whose untranslated names are all different, with `value` in the
// one field under test, so that a getter reading a neighbour's field shows.
std::unique_ptr<armorSet> setWith(Field field, const QString &value)
{
    auto pick = [&](Field f, const char *other) { return f == field ? value : QString::fromLatin1(other); };
    return std::make_unique<armorSet>(1, 0, 0, QStringLiteral("shown"), pick(SetName, "SetOther"),
                                      true, QStringLiteral("h"), pick(Head, "HeadOther"),
                                      true, QStringLiteral("b"), pick(Body, "BodyOther"),
                                      true, QStringLiteral("a"), pick(Arm, "ArmOther"),
                                      true, QStringLiteral("w"), pick(Wst, "WstOther"),
                                      true, QStringLiteral("l"), pick(Leg, "LegOther"));
}

} // namespace

class TestArmorCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builtinRows_data();
    void builtinRows();
    void typesAndSizes();
    void identifiersAndVariants();
    void betaSetsFollowTheirBase();
    void pieceNamesCarryTheSetLetter();
    void constructorKeepsEveryField();
    void previewFileNames_data();
    void previewFileNames();
    void numberTexts_data();
    void numberTexts();
    void modsScan_data();
    void modsScan();
    void modsScanListsEveryEntry();
    void missingModsFolder();
    void modNamesStayInsideTheModsFolder_data();
    void modNamesStayInsideTheModsFolder();

private:
    QTemporaryDir scratch;
    QString modsFolder;
};

void TestArmorCatalogue::builtinRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("pieces"); // head, body, arm, waist, leg; "" = absent

    QTest::newRow("first") << 0 << QStringLiteral("Alloy") << 4 << 0 << 0
                           << QStringList{"Alloy Helm", "Alloy Mail", "Alloy Vambraces", "Alloy Coil",
                                          "Alloy Greaves"};
    QTest::newRow("beta by rule") << 2 << QStringLiteral("Anja ") + beta << 20 << 10 << 0
                                  << QStringList{"Anja Helm " + QString(beta), "Anja Mail " + QString(beta),
                                                 "Anja Vambraces " + QString(beta), "Anja Coil " + QString(beta),
                                                 "Anja Greaves " + QString(beta)};
    QTest::newRow("body only") << 5 << QStringLiteral("Barnos ") + alpha << 16 << 0 << 0
                               << QStringList{"", "Barnos Jacket " + QString(alpha), "", "", ""};
    QTest::newRow("partly named") << 42 << QStringLiteral("Leather") << 1 << 0 << 0
                                  << QStringList{"Leather Headgear", "Leather Mail", "Leather Gloves",
                                                 "Leather Belt", "Leather Trousers"};
    QTest::newRow("apostrophe") << 28 << QStringLiteral("Hunter's ") + beta << 2 << 10 << 0
                                << QStringList{"Hunter's Headgear " + QString(beta), "Hunter's Mail " + QString(beta),
                                               "Hunter's Vambraces " + QString(beta),
                                               "Hunter's Coil " + QString(beta), "Hunter's Greaves " + QString(beta)};
    QTest::newRow("Underwear alpha") << 73 << QStringLiteral("Underwear ") + alpha << 500 << 0 << 1
                                     << QStringList{"", "Underwear Mail " + QString(alpha),
                                                    "Underwear Vambraces " + QString(alpha),
                                                    "Underwear Coil " + QString(alpha),
                                                    "Underwear Greaves " + QString(alpha)};
    QTest::newRow("Underwear beta") << 74 << QStringLiteral("Underwear ") + beta << 501 << 0 << 1
                                    << QStringList{"", "Underwear Mail " + QString(beta),
                                                   "Underwear Vambraces " + QString(beta),
                                                   "Underwear Coil " + QString(beta),
                                                   "Underwear Greaves " + QString(beta)};
    QTest::newRow("head named like the set") << 78 << QStringLiteral("Shadow Shades") << 62 << 0 << 0
                                             << QStringList{"Shadow Shades", "", "", "", ""};
    QTest::newRow("letter inside piece names") << 82 << QStringLiteral("Vaal Hazak ") + alpha << 32 << 0 << 0
                                               << QStringList{"Vaal Hazak " + QString(alpha) + " Helm",
                                                              "Vaal Hazak " + QString(alpha) + " Mail",
                                                              "Vaal Hazak " + QString(alpha) + " Vambraces",
                                                              "Vaal Hazak " + QString(alpha) + " Coil",
                                                              "Vaal Hazak " + QString(alpha) + " Greaves"};
    QTest::newRow("last") << 88 << QStringLiteral("Samurai Leyered Armor") << 67 << 0 << 1
                          << QStringList{"Samurai Leyered Headgear", "Samurai Leyered Mail",
                                         "Samurai Leyered Vambraces", "Samurai Leyered Coil",
                                         "Samurai Leyered Greaves"};
}

void TestArmorCatalogue::builtinRows()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, variant);
    QFETCH(int, type);
    QFETCH(QStringList, pieces);

    QCOMPARE(gw::builtinArmorCount(), 89);
    const BuiltinArmor &row = gw::builtinArmors()[index];
    QCOMPARE(text(row.name), name);
    QCOMPARE(row.id, id);
    QCOMPARE(row.variant, variant);
    QCOMPARE(row.type, type);
    const QStringList actual{text(row.head), text(row.body), text(row.arm), text(row.wst), text(row.leg)};
    QCOMPARE(actual, pieces);
}

void TestArmorCatalogue::typesAndSizes()
{
    int playable = 0;
    QStringList nonPlayable;
    QSet<QString> names;
    for (const BuiltinArmor *row : rows()) {
        QVERIFY2(row->type == 0 || row->type == 1, row->name);
        if (row->type == 0)
            ++playable;
        else
            nonPlayable << text(row->name);
        QVERIFY2(!names.contains(text(row->name)), row->name);
        names.insert(text(row->name));
    }
    QCOMPARE(playable, 86);
    QCOMPARE(nonPlayable, (QStringList{"Underwear " + QString(alpha), "Underwear " + QString(beta),
                                       QStringLiteral("Samurai Leyered Armor")}));
}

void TestArmorCatalogue::identifiersAndVariants()
{
    QSet<int> expectedIds;
    for (int id = 1; id <= 48; ++id)
        expectedIds.insert(id);
    for (int id : {53, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 67, 500, 501})
        expectedIds.insert(id);
    const QSet<int> allowedVariants{0, 10, 100, 110};

    QSet<int> ids;
    QSet<QPair<int, int>> pairs;
    for (const BuiltinArmor *row : rows()) {
        ids.insert(row->id);
        QVERIFY2(allowedVariants.contains(row->variant), row->name);
        const QPair<int, int> pair(row->id, row->variant);
        QVERIFY2(!pairs.contains(pair), row->name);
        pairs.insert(pair);
    }
    QCOMPARE(ids, expectedIds);
}

void TestArmorCatalogue::betaSetsFollowTheirBase()
{
    const QString suffix = QStringLiteral(" ") + beta;
    int checked = 0;
    for (const BuiltinArmor *row : rows()) {
        const QString name = text(row->name);
        if (!name.endsWith(suffix) || name == QStringLiteral("Underwear ") + beta)
            continue;
        const QString base = name.chopped(suffix.size());
        const BuiltinArmor *plain = findRow(base);
        const BuiltinArmor *withAlpha = findRow(base + " " + alpha);
        QVERIFY2((plain == nullptr) != (withAlpha == nullptr), row->name);
        const BuiltinArmor *first = plain ? plain : withAlpha;
        QVERIFY2(row->id == first->id, row->name);
        QVERIFY2(row->variant == first->variant + 10, row->name);
        ++checked;
    }
    QCOMPARE(checked, 24);

    // The three families that use the upper variants share their base set's identifier.
    const QList<QPair<QString, QString>> upper{{"Diablos Nero ", "Diablos"},
                                               {"Rath Heart ", "Rathian"},
                                               {"Rath Soul ", "Rathalos"}};
    for (const auto &family : upper) {
        const BuiltinArmor *a = findRow(family.first + alpha);
        const BuiltinArmor *base = findRow(family.second);
        QVERIFY(a && base);
        QCOMPARE(a->id, base->id);
        QCOMPARE(a->variant, 100);
    }
}

// A set named with a letter has that letter in each of its piece names; one
// without a letter may still have lettered pieces (Gastodon).
void TestArmorCatalogue::pieceNamesCarryTheSetLetter()
{
    for (const BuiltinArmor *row : rows()) {
        const QString name = text(row->name);
        QVERIFY2(!name.isEmpty() && name.trimmed() == name, row->name);
        int present = 0;
        for (const char *piece : {row->head, row->body, row->arm, row->wst, row->leg}) {
            const QString pieceName = text(piece);
            if (pieceName.isEmpty())
                continue;
            ++present;
            QVERIFY2(pieceName.trimmed() == pieceName && !pieceName.contains(QStringLiteral("  ")), piece);
            for (QChar letter : {alpha, beta}) {
                if (name.endsWith(QStringLiteral(" ") + letter))
                    QVERIFY2(pieceName.contains(QStringLiteral(" ") + letter), piece);
            }
        }
        QVERIFY2(present > 0, row->name);
    }
}

void TestArmorCatalogue::constructorKeepsEveryField()
{
    const armorSet set(33, 110, 1, "Name", "RawName", true, "Head", "RawHead", false, "", "", true, "Arm",
                       "RawArm", false, "", "", true, "Leg", "RawLeg");
    QCOMPARE(set.getArmorId(), 33);
    QCOMPARE(set.getVariant(), 110);
    QCOMPARE(set.getArmorType(), 1);
    QCOMPARE(set.getName(), QStringLiteral("Name"));
    QCOMPARE(set.getUntranslatedName(), QStringLiteral("RawName"));
    QCOMPARE(QList<bool>({set.hasHead(), set.hasBody(), set.hasArm(), set.hasWst(), set.hasLeg()}),
             QList<bool>({true, false, true, false, true}));
    QCOMPARE(QStringList({set.getHeadName(), set.getBodyName(), set.getArmName(), set.getWstName(), set.getLegName()}),
             QStringList({"Head", "", "Arm", "", "Leg"}));
    QCOMPARE(set.getHeadFemaleFileName(), QStringLiteral("RawHead_female.png"));
    QCOMPARE(set.getBodyFemaleFileName(), QStringLiteral("_female.png"));
    QCOMPARE(set.metaObject()->className(), "armorSet");
    QVERIFY(set.parent() == nullptr);
}

void TestArmorCatalogue::previewFileNames_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("untranslated");
    QTest::addColumn<QString>("expected");

    QTest::newRow("set") << int(SetName) << "Alloy" << "Alloy.png";
    QTest::newRow("set with blank") << int(SetName) << "Brigade Armor" << "Brigade_Armor.png";
    QTest::newRow("set keeps Greek letter") << int(SetName) << "Anja " + QString(beta) << "Anja_" + QString(beta) + ".png";
    QTest::newRow("Set removed") << int(SetName) << "X Set A" << "X_A.png";
    QTest::newRow("Set removed at the end") << int(SetName) << "Guild Set" << "Guild.png";
    QTest::newRow("lower-case set stays") << int(SetName) << "X set A" << "X_set_A.png";
    QTest::newRow("head with letter") << int(Head) << "Anja Helm " + QString(beta)
                                      << "Anja_Helm_" + QString(beta) + "_female.png";
    QTest::newRow("head with apostrophe") << int(Head) << "Hunter's Headgear" << "Hunter's_Headgear_female.png";
    QTest::newRow("head named like its set") << int(Head) << "Shadow Shades" << "Shadow_Shades_female.png";
    QTest::newRow("absent head") << int(Head) << "" << "_female.png";
    QTest::newRow("body") << int(Body) << "Barnos Jacket " + QString(alpha)
                          << "Barnos_Jacket_" + QString(alpha) + "_female.png";
    QTest::newRow("arm") << int(Arm) << "Kestodon Guards" << "Kestodon_Guards_female.png";
    QTest::newRow("waist") << int(Wst) << "Xeno'jiiva Spine " + QString(alpha)
                           << "Xeno'jiiva_Spine_" + QString(alpha) + "_female.png";
    QTest::newRow("leg") << int(Leg) << "Kirin Leg Guards" << "Kirin_Leg_Guards_female.png";
    QTest::newRow("absent leg") << int(Leg) << "" << "_female.png";
}

void TestArmorCatalogue::previewFileNames()
{
    QFETCH(int, field);
    QFETCH(QString, untranslated);
    QFETCH(QString, expected);

    const auto set = setWith(Field(field), untranslated);
    QString actual;
    switch (Field(field)) {
    case SetName: actual = set->getPreviewFileName(); break;
    case Head: actual = set->getHeadFemaleFileName(); break;
    case Body: actual = set->getBodyFemaleFileName(); break;
    case Arm: actual = set->getArmFemaleFileName(); break;
    case Wst: actual = set->getWstFemaleFileName(); break;
    case Leg: actual = set->getLegFemaleFileName(); break;
    }
    QCOMPARE(actual, expected);
}

void TestArmorCatalogue::numberTexts_data()
{
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("id 4") << false << 4 << "004";
    QTest::newRow("id 9") << false << 9 << "009";
    QTest::newRow("id 10") << false << 10 << "010";
    QTest::newRow("id 42") << false << 42 << "042";
    QTest::newRow("id 99") << false << 99 << "099";
    QTest::newRow("id 100") << false << 100 << "100";
    QTest::newRow("id 500") << false << 500 << "500";
    QTest::newRow("id 1234") << false << 1234 << "1234";
    QTest::newRow("id -1") << false << -1 << "00-1";
    QTest::newRow("variant 0") << true << 0 << "0000";
    QTest::newRow("variant 9") << true << 9 << "0009";
    QTest::newRow("variant 10") << true << 10 << "0010";
    QTest::newRow("variant 99") << true << 99 << "0099";
    QTest::newRow("variant 100") << true << 100 << "0100";
    QTest::newRow("variant 110") << true << 110 << "0110";
    QTest::newRow("variant 999") << true << 999 << "0999";
    QTest::newRow("variant 1000") << true << 1000 << "1000";
    QTest::newRow("variant -1") << true << -1 << "000-1";
}

void TestArmorCatalogue::numberTexts()
{
    QFETCH(bool, variant);
    QFETCH(int, n);
    QFETCH(QString, expected);

    QCOMPARE(variant ? gw::formatVariant(n) : gw::formatArmorId(n), expected);
}

// Fixture: mods/A with "head" and "wst" (and a plain file named "leg"),
// mods/B empty, mods/notes.txt, mods/C with a "waist" folder; beside the mods
// folder a "head" folder that only a name escaping the mods folder would reach.
void TestArmorCatalogue::initTestCase()
{
    QVERIFY(scratch.isValid());
    const QString root = scratch.path();
    modsFolder = root + "/mods/";
    QDir dir(root);
    QVERIFY(dir.mkpath("mods/A/head"));
    QVERIFY(dir.mkpath("mods/A/wst"));
    QVERIFY(dir.mkpath("mods/B"));
    QVERIFY(dir.mkpath("mods/C/waist"));
    QVERIFY(dir.mkpath("head"));
    for (const QString &file : {QStringLiteral("mods/notes.txt"), QStringLiteral("mods/A/leg")}) {
        QFile f(root + "/" + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
}

void TestArmorCatalogue::modsScan_data()
{
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("pieces"); // head, body, arm, waist, leg; "-" = absent
    QTest::newRow("head and waist") << "A" << "H--W-";
    QTest::newRow("empty folder") << "B" << "-----";
    QTest::newRow("plain file") << "notes.txt" << "-----";
    QTest::newRow("waist folder with the wrong word") << "C" << "-----";
}

void TestArmorCatalogue::modsScan()
{
    QFETCH(QString, mod);
    QFETCH(QString, pieces);

    const QStringList words{"head", "body", "arm", "wst", "leg"};
    QString actual;
    for (int i = 0; i < words.size(); ++i)
        actual += gw::modHasPiece(modsFolder, mod, words[i]) ? QStringLiteral("HBAWL").at(i) : QChar('-');
    QCOMPARE(actual, pieces);
    // The same answer without the trailing separator.
    QCOMPARE(gw::modHasPiece(modsFolder.chopped(1), mod, "head"), pieces.startsWith('H'));
}

void TestArmorCatalogue::modsScanListsEveryEntry()
{
    QStringList entries = gw::modFolderEntries(modsFolder);
    entries.sort();
    QCOMPARE(entries, (QStringList{"A", "B", "C", "notes.txt"}));
}

void TestArmorCatalogue::missingModsFolder()
{
    QCOMPARE(gw::modFolderEntries(scratch.path() + "/nothing-here/"), QStringList());
    QCOMPARE(gw::modFolderEntries(QString()), QStringList());
    QVERIFY(!gw::modHasPiece(scratch.path() + "/nothing-here/", "A", "head"));
}

void TestArmorCatalogue::modNamesStayInsideTheModsFolder_data()
{
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("word");
    QTest::newRow("parent") << ".." << "head";
    QTest::newRow("the folder itself") << "." << "A";
    QTest::newRow("empty") << "" << "A";
    QTest::newRow("slash") << "A/.." << "A";
    QTest::newRow("backslash") << "A\\.." << "A";
    QTest::newRow("nested") << "C/waist" << "";
}

void TestArmorCatalogue::modNamesStayInsideTheModsFolder()
{
    QFETCH(QString, mod);
    QFETCH(QString, word);
    // Each of these paths names an existing folder, so only the name check refuses it.
    if (!mod.contains('\\'))
        QVERIFY(QDir(modsFolder + mod + "/" + word).exists());
    QVERIFY(!gw::modHasPiece(modsFolder, mod, word));
}

QTEST_GUILESS_MAIN(TestArmorCatalogue)
#include "tst_armorcatalogue.moc"
