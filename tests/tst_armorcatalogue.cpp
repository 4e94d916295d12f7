/*
 * Checks the built-in armour table, the catalogue built from it and from a folder of mods, and the
 * texts and file names derived from an entry. initTestCase() lays out a small mods folder and
 * builds one catalogue that the later tests only read; tests needing a translator or another path
 * build their own. Functions ending in _data feed rows to the test of the same name. Expected
 * values are written out here instead of being taken from the table, so an edit to the table that
 * changes a name, number or position has to be repeated here.
 */
#include "core/armortable.h"
#include "core/model.h"
#include "core/naming.h"

#include "coreenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using gw::ArmorCatalogue;
using gw::ArmorEntry;
using gw::BuiltinArmor;
using gw::Piece;

namespace {

// Given as code points, so the comparisons do not depend on the encoding in which this source is
// read.
const QChar alpha(0x03B1);
const QChar beta(0x03B2);

QString text(const char *s)
{
    // The table's texts hold Greek letters as UTF-8. A null pointer would give a null string,
    // which compares equal to an empty one.
    return QString::fromUtf8(s);
}

QList<const BuiltinArmor *> rows()
{
    // Holds pointers into the table rather than copies, in table order, so a position in this list
    // is the row's index.
    QList<const BuiltinArmor *> list;
    for (int i = 0; i < gw::builtinArmorCount(); ++i)
        list.append(gw::builtinArmors() + i);
    return list;
}

const BuiltinArmor *findRow(const QString &name)
{
    // A null result is a normal answer: betaSetsFollowTheirBase() uses it to learn which of two
    // possible base names exists.
    for (const BuiltinArmor *row : rows()) {
        if (text(row->name) == name)
            return row;
    }
    return nullptr;
}

// The pieces in the order the tables below list them: head, body, arm, waist, leg.
const Piece kTableOrder[] = {Piece::Head, Piece::Body, Piece::Arm, Piece::Wst, Piece::Leg};

// "H--W-": the letter of each piece the entry has, "-" for a missing one.
QString piecePattern(const ArmorEntry &entry)
{
    // Letter i belongs to kTableOrder[i]; change one and the other must follow. builtinRows()
    // spells the same letters for its expected pattern.
    QString pattern;
    for (int i = 0; i < 5; ++i)
        pattern += entry.hasPiece(kTableOrder[i]) ? QStringLiteral("HBAWL").at(i) : QLatin1Char('-');
    return pattern;
}

QStringList modKeys(const ArmorCatalogue &catalogue)
{
    // Keys come in catalogue order, so a caller that does not care about the order has to sort
    // them.
    QStringList keys;
    for (const ArmorEntry &entry : catalogue.entries()) {
        if (entry.isMod())
            keys << entry.key;
    }
    return keys;
}

// Translates every text of the "MainWindow" context to "[text]", so that a
// translated name and an untranslated one can be told apart.
class BracketTranslator : public QTranslator
{
public:
    // A translator with no file loaded calls itself empty, and installTranslator() returns false
    // for an empty one, which would fail the check where this is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that there is no translation here, so the source text is used.
        // Skipping empty sources keeps an absent piece nameless; otherwise it would be shown as
        // "[]".
        if (qstrcmp(context, "MainWindow") != 0 || !source || !*source)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// Says which name a previewFileNames() row is about. It crosses the data table as an int and is
// cast back there.
enum Field { SetName, Head, Body, Arm, Wst, Leg };

// An entry whose untranslated names are all different, with `value` in the
// one field under test, so that a name read from a neighbour's field shows.
ArmorEntry entryWith(Field field, const QString &value)
{
    // entryWith(Head, "Shadow Shades") gives a head named "Shadow Shades" in a set named
    // "SetOther" with a body named "BodyOther", so an image name built from the wrong field
    // contains "Other".
    auto pick = [&](Field f, const char *other) { return f == field ? value : QString::fromLatin1(other); };
    ArmorEntry entry;
    entry.key = QStringLiteral("set:shown");
    // The shown name differs from the untranslated ones, so code that built a file name from it
    // would be caught as well.
    entry.name = QStringLiteral("shown");
    entry.untranslatedName = pick(SetName, "SetOther");
    entry.untranslatedPieceNames[gw::pieceIndex(Piece::Head)] = pick(Head, "HeadOther");
    entry.untranslatedPieceNames[gw::pieceIndex(Piece::Body)] = pick(Body, "BodyOther");
    entry.untranslatedPieceNames[gw::pieceIndex(Piece::Arm)] = pick(Arm, "ArmOther");
    entry.untranslatedPieceNames[gw::pieceIndex(Piece::Wst)] = pick(Wst, "WstOther");
    entry.untranslatedPieceNames[gw::pieceIndex(Piece::Leg)] = pick(Leg, "LegOther");
    // Marks the pieces as present even when the name under test is empty, so the name is what
    // varies between rows.
    entry.has.fill(true);
    return entry;
}

} // namespace

// One object serves the whole run: Qt Test calls initTestCase() first and then the tests in the
// order declared here, so they share the scratch folder and the catalogue. A test that changed
// either would affect those after it.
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
    void keysAreUniqueAndFound();
    void namesAreTranslatedKeysAndImagesAreNot();
    void modelFolderNames_data();
    void modelFolderNames();
    void previewFileNames_data();
    void previewFileNames();
    void numberTexts_data();
    void numberTexts();
    void modsScan_data();
    void modsScan();
    void modsAreOnlyFolders();
    void modNamedLikeABuiltinSet();
    void missingModsFolder();

private:
    // Removed with its content when the test object is destroyed.
    QTemporaryDir scratch;
    // Ends with "/". modsScan() relies on that when it cuts one character off to get the form
    // without a separator.
    QString modsFolder;
    ArmorCatalogue catalogue; // built-in sets and the fixture's mods
};

// Fixture: mods/A with "head" and "wst" (and a plain file named "leg"),
// mods/B empty, mods/C with a "waist" folder, mods/Alloy (named like a
// built-in set) with "body", mods/Full with every piece folder, and a plain
// file mods/notes.txt; beside the mods folder a "head" folder.
void TestArmorCatalogue::initTestCase()
{
    // When a check in initTestCase() fails, Qt Test runs none of the test functions, so they can
    // take the fixture for granted.
    QVERIFY(scratch.isValid());
    const QString root = scratch.path();
    modsFolder = root + "/mods/";
    QDir dir(root);
    // mkpath() creates missing parents too, so "mods/A/head" also makes mods and mods/A. The last
    // "head" lies beside mods, to show that a folder outside it is not picked up.
    for (const char *folder : {"mods/A/head", "mods/A/wst", "mods/B", "mods/C/waist", "mods/Alloy/body",
                               "mods/Full/head", "mods/Full/body", "mods/Full/arm", "mods/Full/wst",
                               "mods/Full/leg", "head"})
        QVERIFY(dir.mkpath(folder));
    QVERIFY(writeFile(root + "/mods/notes.txt", "x"));
    // A plain file with a piece's name: modsScan() expects A without a leg, which holds only if
    // files are told from folders.
    QVERIFY(writeFile(root + "/mods/A/leg", "x"));
    // Built last, when the folders and files to be scanned are in place.
    catalogue = ArmorCatalogue::build(modsFolder);
}

void TestArmorCatalogue::builtinRows_data()
{
    // The index pins the row's place in the table as well as its content, so inserting a row
    // earlier in the table shifts the later expectations.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("pieces"); // head, body, arm, waist, leg; "" = absent

    QTest::newRow("first") << 0 << QStringLiteral("Alloy") << 4 << 0 << 0
                           << QStringList{"Alloy Helm", "Alloy Mail", "Alloy Vambraces", "Alloy Coil",
                                          "Alloy Greaves"};
    // Shares its identifier with the other Anja set and differs by variant: 20 with 10 gives the
    // folder pl020_0010, as modelFolderNames() checks.
    QTest::newRow("beta by rule") << 2 << QStringLiteral("Anja ") + beta << 20 << 10 << 0
                                  << QStringList{"Anja Helm " + QString(beta), "Anja Mail " + QString(beta),
                                                 "Anja Vambraces " + QString(beta), "Anja Coil " + QString(beta),
                                                 "Anja Greaves " + QString(beta)};
    // Four empty names stand for four absent pieces, so the expected pattern is "-B---" and
    // hasAllPieces() must be false.
    QTest::newRow("body only") << 5 << QStringLiteral("Barnos ") + alpha << 16 << 0 << 0
                               << QStringList{"", "Barnos Jacket " + QString(alpha), "", "", ""};
    QTest::newRow("partly named") << 42 << QStringLiteral("Leather") << 1 << 0 << 0
                                  << QStringList{"Leather Headgear", "Leather Mail", "Leather Gloves",
                                                 "Leather Belt", "Leather Trousers"};
    QTest::newRow("apostrophe") << 28 << QStringLiteral("Hunter's ") + beta << 2 << 10 << 0
                                << QStringList{"Hunter's Headgear " + QString(beta), "Hunter's Mail " + QString(beta),
                                               "Hunter's Vambraces " + QString(beta),
                                               "Hunter's Coil " + QString(beta), "Hunter's Greaves " + QString(beta)};
    // Type 1 must come out as NonPlayable. The two Underwear sets have identifiers of their own,
    // 500 and 501, both with variant 0, unlike the usual pairs that share an identifier.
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
    // Here the letter stands before the piece word, not at the end of the name; this is why
    // pieceNamesCarryTheSetLetter() searches the name instead of checking how it ends.
    QTest::newRow("letter inside piece names") << 82 << QStringLiteral("Vaal Hazak ") + alpha << 32 << 0 << 0
                                               << QStringList{"Vaal Hazak " + QString(alpha) + " Helm",
                                                              "Vaal Hazak " + QString(alpha) + " Mail",
                                                              "Vaal Hazak " + QString(alpha) + " Vambraces",
                                                              "Vaal Hazak " + QString(alpha) + " Coil",
                                                              "Vaal Hazak " + QString(alpha) + " Greaves"};
    // Index 88 is the last of 89 rows.
    QTest::newRow("last") << 88 << QStringLiteral("Samurai Layered Armor") << 67 << 0 << 1
                          << QStringList{"Samurai Layered Headgear", "Samurai Layered Mail",
                                         "Samurai Layered Vambraces", "Samurai Layered Coil",
                                         "Samurai Layered Greaves"};
}

// Each row as the table holds it and as the catalogue shows it: the entry at
// the same place, keyed by its untranslated name, with each piece in its place.
void TestArmorCatalogue::builtinRows()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, variant);
    QFETCH(int, type);
    QFETCH(QStringList, pieces);

    // A new built-in set changes this count, and also the playable count in typesAndSizes() unless
    // it is of type 1.
    QCOMPARE(gw::builtinArmorCount(), 89);
    const BuiltinArmor &row = gw::builtinArmors()[index];
    QCOMPARE(text(row.name), name);
    QCOMPARE(row.id, id);
    QCOMPARE(row.variant, variant);
    QCOMPARE(row.type, type);
    // Compared as one list, so a text stored in the wrong column fails even when the five texts
    // themselves are right.
    const QStringList actual{text(row.head), text(row.body), text(row.arm), text(row.wst), text(row.leg)};
    QCOMPARE(actual, pieces);

    const ArmorEntry &entry = catalogue.entries().at(index);
    QCOMPARE(entry.key, "set:" + name);
    // Compares addresses: find() must return the entry held in the catalogue's own list, neither a
    // copy nor another entry with the same name.
    QCOMPARE(catalogue.find("set:" + name), &entry);
    QCOMPARE(entry.kind, type == 1 ? gw::ArmorKind::NonPlayable : gw::ArmorKind::Playable);
    QVERIFY(!entry.isMod());
    QCOMPARE(entry.id, id);
    QCOMPARE(entry.variant, variant);
    QCOMPARE(entry.name, name); // no translator installed
    QCOMPARE(entry.untranslatedName, name);
    QVERIFY(entry.modFolder.isEmpty());
    // Three views of the same pieces are gathered in table order: shown names, untranslated names
    // and presence. For "Barnos α" both lists hold one text at position 1, and the pattern is
    // "-B---".
    QStringList shown, untranslated;
    QString expectedPattern;
    for (int i = 0; i < 5; ++i) {
        shown << entry.pieceName(kTableOrder[i]);
        untranslated << entry.untranslatedPieceNames[gw::pieceIndex(kTableOrder[i])];
        expectedPattern += pieces[i].isEmpty() ? QLatin1Char('-') : QStringLiteral("HBAWL").at(i);
    }
    QCOMPARE(shown, pieces);
    QCOMPARE(untranslated, pieces);
    QCOMPARE(piecePattern(entry), expectedPattern);
    // Derived from the expected pieces, so it is checked in both directions: true for Alloy, false
    // for the Underwear sets that lack a head.
    QCOMPARE(entry.hasAllPieces(), !expectedPattern.contains('-'));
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
        // Catalogue keys are "set:" plus this name, so two rows with one name would end up with
        // the same key.
        QVERIFY2(!names.contains(text(row->name)), row->name);
        names.insert(text(row->name));
    }
    // 86 playable and 3 other sets make up the 89 rows. The second check also fixes the order of
    // those three in the table.
    QCOMPARE(playable, 86);
    QCOMPARE(nonPlayable, (QStringList{"Underwear " + QString(alpha), "Underwear " + QString(beta),
                                       QStringLiteral("Samurai Layered Armor")}));
}

void TestArmorCatalogue::identifiersAndVariants()
{
    // 1 to 48 and the 14 numbers below make 62 identifiers for 89 rows; the other rows reuse one
    // with a different variant.
    QSet<int> expectedIds;
    for (int id = 1; id <= 48; ++id)
        expectedIds.insert(id);
    for (int id : {53, 54, 55, 56, 58, 59, 60, 61, 62, 63, 64, 67, 500, 501})
        expectedIds.insert(id);
    // Beta adds 10 and an upper family adds 100, so 110 is a beta in an upper family.
    const QSet<int> allowedVariants{0, 10, 100, 110};

    QSet<int> ids;
    QSet<QPair<int, int>> pairs;
    for (const BuiltinArmor *row : rows()) {
        ids.insert(row->id);
        QVERIFY2(allowedVariants.contains(row->variant), row->name);
        // An identifier and a variant together form the model folder's name, so two rows with the
        // same pair would point at one folder.
        const QPair<int, int> pair(row->id, row->variant);
        QVERIFY2(!pairs.contains(pair), row->name);
        pairs.insert(pair);
    }
    // Comparing whole sets catches an identifier that is missing from the table as well as one
    // that is not expected.
    QCOMPARE(ids, expectedIds);
}

void TestArmorCatalogue::betaSetsFollowTheirBase()
{
    // The blank belongs to the suffix, so chopping its two characters turns "Anja β" into "Anja"
    // with no blank left at the end.
    const QString suffix = QStringLiteral(" ") + beta;
    int checked = 0;
    for (const BuiltinArmor *row : rows()) {
        const QString name = text(row->name);
        // Underwear β has identifier 501 instead of sharing the 500 of Underwear α, so the rule
        // checked below does not apply to it.
        if (!name.endsWith(suffix) || name == QStringLiteral("Underwear ") + beta)
            continue;
        const QString base = name.chopped(suffix.size());
        const BuiltinArmor *plain = findRow(base);
        const BuiltinArmor *withAlpha = findRow(base + " " + alpha);
        // Comparing the two null tests with != demands exactly one base: either "Anja" or "Anja
        // α", not both and not neither. It also makes sure that the pointer chosen next is not
        // null.
        QVERIFY2((plain == nullptr) != (withAlpha == nullptr), row->name);
        const BuiltinArmor *first = plain ? plain : withAlpha;
        QVERIFY2(row->id == first->id, row->name);
        // Relative to the base, so it covers both levels: a base at 0 needs a beta at 10, and a
        // base at 100 needs one at 110.
        QVERIFY2(row->variant == first->variant + 10, row->name);
        ++checked;
    }
    // Keeps the loop from passing without having checked anything, for example if the suffix no
    // longer matched a name. With Underwear β, 25 names end in the letter.
    QCOMPARE(checked, 24);

    // The three families that use the upper variants share their base set's identifier.
    const QList<QPair<QString, QString>> upper{{"Diablos Nero ", "Diablos"},
                                               {"Rath Heart ", "Rathian"},
                                               {"Rath Soul ", "Rathalos"}};
    // The first name of a pair ends with a blank, so adding the letter gives "Diablos Nero α"; the
    // second is the full name of a set without a letter.
    for (const auto &family : upper) {
        const BuiltinArmor *a = findRow(family.first + alpha);
        const BuiltinArmor *base = findRow(family.second);
        QVERIFY(a && base);
        QCOMPARE(a->id, base->id);
        // 100 keeps the family apart from its base under the shared identifier; the pairs of
        // identifier and variant stay distinct.
        QCOMPARE(a->variant, 100);
    }
}

// A set named with a letter has that letter in each of its piece names; one
// without a letter may still have lettered pieces (Gastodon).
void TestArmorCatalogue::pieceNamesCarryTheSetLetter()
{
    for (const BuiltinArmor *row : rows()) {
        const QString name = text(row->name);
        // Keys and image names are made from these texts, so a stray blank at either end would end
        // up in both.
        QVERIFY2(!name.isEmpty() && name.trimmed() == name, row->name);
        int present = 0;
        for (const char *piece : {row->head, row->body, row->arm, row->wst, row->leg}) {
            const QString pieceName = text(piece);
            if (pieceName.isEmpty())
                continue;
            ++present;
            // Blanks become underscores in image names, so a doubled blank would ask for a file
            // with two underscores. The message is the piece name, which points at the faulty
            // cell.
            QVERIFY2(pieceName.trimmed() == pieceName && !pieceName.contains(QStringLiteral("  ")), piece);
            for (QChar letter : {alpha, beta}) {
                // Works in one direction only: a set ending in a letter binds its pieces, while a
                // set without one is not checked. Searching for the letter after a blank accepts
                // both "Anja Helm β" and "Vaal Hazak α Helm".
                if (name.endsWith(QStringLiteral(" ") + letter))
                    QVERIFY2(pieceName.contains(QStringLiteral(" ") + letter), piece);
            }
        }
        // A row without any piece could not be put to use, so at least one name must be there.
        QVERIFY2(present > 0, row->name);
    }
}

// Entries are chosen and remembered by key: no two may share one, and each
// key leads back to its own entry.
void TestArmorCatalogue::keysAreUniqueAndFound()
{
    const QVector<ArmorEntry> &entries = catalogue.entries();
    // The 5 are the fixture's mods A, Alloy, B, C and Full, which gives 94 entries; the plain file
    // notes.txt must not add one.
    QCOMPARE(entries.size(), gw::builtinArmorCount() + 5);
    QSet<QString> keys;
    for (const ArmorEntry &entry : entries) {
        QVERIFY2(!keys.contains(entry.key), qPrintable(entry.key));
        keys.insert(entry.key);
        // The prefix keeps a mod and a set of the same name apart, as with "mod:Alloy" and
        // "set:Alloy".
        QVERIFY2(entry.key.startsWith(entry.isMod() ? "mod:" : "set:"), qPrintable(entry.key));
        // An address again: had two entries shared a key, at least one of them would not get
        // itself back.
        QCOMPARE(catalogue.find(entry.key), &entry);
    }
    // Only a whole key finds an entry: not a bare name, not a plain file, not
    // a folder beside the mods folder.
    for (const QString &key : {QStringLiteral("Alloy"), QStringLiteral(""), QStringLiteral("set:"),
                               QStringLiteral("mod:"), QStringLiteral("mod:notes.txt"), QStringLiteral("mod:head"),
                               QStringLiteral("set:A"), QStringLiteral("mod:Leather")})
        QVERIFY2(catalogue.find(key) == nullptr, qPrintable(key));
    // A catalogue that was never built holds no entries, so even a key that exists elsewhere must
    // give null.
    QVERIFY(ArmorCatalogue().find(QStringLiteral("set:Alloy")) == nullptr);
}

// Shown names follow the language; keys and image names are built from the
// untranslated names so that they stay the same in every language. A mod's
// name is its folder's and is never translated.
void TestArmorCatalogue::namesAreTranslatedKeysAndImagesAreNot()
{
    // Declared before the catalogue and removed below, before it goes out of scope, so Qt does not
    // hold on to a translator past its life.
    BracketTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator has to be active during this call; the bracketed names checked later come
    // from here.
    const ArmorCatalogue translated = ArmorCatalogue::build(modsFolder);
    // Removed before the first check, because a failing check returns at once and would leave the
    // translator installed for later tests. The names below are read after this, so the built
    // entries must have kept their translated texts.
    QCoreApplication::removeTranslator(&translator);

    const ArmorEntry *set = translated.find(QStringLiteral("set:Alloy"));
    QVERIFY(set);
    QCOMPARE(set->name, QStringLiteral("[Alloy]"));
    QCOMPARE(set->untranslatedName, QStringLiteral("Alloy"));
    QCOMPARE(set->pieceName(Piece::Head), QStringLiteral("[Alloy Helm]"));
    QCOMPARE(set->pieceName(Piece::Leg), QStringLiteral("[Alloy Greaves]"));
    QCOMPARE(set->untranslatedPieceNames[gw::pieceIndex(Piece::Head)], QStringLiteral("Alloy Helm"));
    // Without brackets: the file on disk has one name whatever the language is, so it must come
    // from the untranslated text.
    QCOMPARE(set->previewFileName(), QStringLiteral("Alloy.png"));
    QCOMPARE(set->pieceImageFileName(Piece::Head), QStringLiteral("Alloy_Helm_female.png"));

    // An absent piece has no name in any language.
    const ArmorEntry *bodyOnly = translated.find("set:Barnos " + QString(alpha));
    // Barnos α has a body and nothing else, so one entry shows both cases: a translated name, and
    // an absent piece that stays empty.
    QVERIFY(bodyOnly);
    QCOMPARE(bodyOnly->pieceName(Piece::Body), "[Barnos Jacket " + QString(alpha) + "]");
    QVERIFY(bodyOnly->pieceName(Piece::Head).isEmpty());

    // This folder shares its name with a set that is translated to "[Alloy]", so brackets here
    // would show that folder names go through the translator.
    const ArmorEntry *mod = translated.find(QStringLiteral("mod:Alloy"));
    QVERIFY(mod);
    QCOMPARE(mod->name, QStringLiteral("Alloy"));
    QCOMPARE(mod->pieceName(Piece::Body), QStringLiteral("Alloy Body"));

    // Without the translator the shown names are the source texts again.
    QCOMPARE(ArmorCatalogue::build(QString()).find(QStringLiteral("set:Alloy"))->name, QStringLiteral("Alloy"));
}

void TestArmorCatalogue::modelFolderNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("folder");
    // The name is "pl", the identifier with three digits, "_" and the variant with four: 4 and 0
    // give pl004_0000.
    QTest::newRow("Alloy") << "set:Alloy" << "pl004_0000";
    QTest::newRow("Leather") << "set:Leather" << "pl001_0000";
    QTest::newRow("beta variant") << "set:Anja " + QString(beta) << "pl020_0010";
    QTest::newRow("apostrophe and beta") << "set:Hunter's " + QString(beta) << "pl002_0010";
    QTest::newRow("three-digit identifier") << "set:Underwear " + QString(beta) << "pl501_0000";
    QTest::newRow("last row") << "set:Samurai Layered Armor" << "pl067_0000";
}

void TestArmorCatalogue::modelFolderNames()
{
    QFETCH(QString, key);
    QFETCH(QString, folder);
    const ArmorEntry *entry = catalogue.find(key);
    QVERIFY2(entry, qPrintable(key));
    QCOMPARE(entry->modelFolderName(), folder);
    // Cuts the expected parts out of the folder name by position: "pl020_0010" gives "020" from
    // index 2 and "0010" from the end. This holds for identifiers of three digits, which these
    // rows all have.
    QCOMPARE(entry->idText(), folder.mid(2, 3));
    QCOMPARE(entry->variantText(), folder.right(4));
}

void TestArmorCatalogue::previewFileNames_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("untranslated");
    QTest::addColumn<QString>("expected");

    // A set's image is its name with blanks turned into underscores, plus ".png"; a piece's image
    // gets "_female" before the ending.
    QTest::newRow("set") << int(SetName) << "Alloy" << "Alloy.png";
    QTest::newRow("set with blank") << int(SetName) << "Brigade Armor" << "Brigade_Armor.png";
    QTest::newRow("set keeps Greek letter") << int(SetName) << "Anja " + QString(beta)
                                            << "Anja_" + QString(beta) + ".png";
    // The word goes together with one of its blanks: "X Set A" becomes "X_A", not "X__A", and
    // "Guild Set" leaves no underscore at its end. Case matters, as the lower-case row shows.
    QTest::newRow("Set removed") << int(SetName) << "X Set A" << "X_A.png";
    QTest::newRow("Set removed at the end") << int(SetName) << "Guild Set" << "Guild.png";
    QTest::newRow("lower-case set stays") << int(SetName) << "X set A" << "X_set_A.png";
    QTest::newRow("head with letter") << int(Head) << "Anja Helm " + QString(beta)
                                      << "Anja_Helm_" + QString(beta) + "_female.png";
    QTest::newRow("head with apostrophe") << int(Head) << "Hunter's Headgear" << "Hunter's_Headgear_female.png";
    QTest::newRow("head named like its set") << int(Head) << "Shadow Shades" << "Shadow_Shades_female.png";
    // An empty name still gives a text, the bare suffix, so a result that is not empty does not
    // mean that the piece exists.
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

    const ArmorEntry entry = entryWith(Field(field), untranslated);
    QString actual;
    // Each piece is asked for by its own case, so together with the different names from
    // entryWith() a mix-up between two pieces makes the comparison fail.
    switch (Field(field)) {
    case SetName: actual = entry.previewFileName(); break;
    case Head: actual = entry.pieceImageFileName(Piece::Head); break;
    case Body: actual = entry.pieceImageFileName(Piece::Body); break;
    case Arm: actual = entry.pieceImageFileName(Piece::Arm); break;
    case Wst: actual = entry.pieceImageFileName(Piece::Wst); break;
    case Leg: actual = entry.pieceImageFileName(Piece::Leg); break;
    }
    QCOMPARE(actual, expected);
}

void TestArmorCatalogue::numberTexts_data()
{
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // Identifiers are filled with zeros to three digits. That is a minimum, not a limit: 42 gives
    // "042", while 1234 keeps its four digits.
    QTest::newRow("id 0") << false << 0 << "000";
    QTest::newRow("id 4") << false << 4 << "004";
    QTest::newRow("id 9") << false << 9 << "009";
    QTest::newRow("id 10") << false << 10 << "010";
    QTest::newRow("id 42") << false << 42 << "042";
    QTest::newRow("id 99") << false << 99 << "099";
    QTest::newRow("id 100") << false << 100 << "100";
    QTest::newRow("id 500") << false << 500 << "500";
    QTest::newRow("id 1234") << false << 1234 << "1234";
    // No identifier is negative: no text, never a folder like "pl00-1_0000".
    QTest::newRow("id -1") << false << -1 << "";
    // Variants work the same way with four digits, so 10 gives "0010" and 1000 is the first that
    // needs no zeros.
    QTest::newRow("variant 0") << true << 0 << "0000";
    QTest::newRow("variant 9") << true << 9 << "0009";
    QTest::newRow("variant 10") << true << 10 << "0010";
    QTest::newRow("variant 99") << true << 99 << "0099";
    QTest::newRow("variant 100") << true << 100 << "0100";
    QTest::newRow("variant 110") << true << 110 << "0110";
    QTest::newRow("variant 999") << true << 999 << "0999";
    QTest::newRow("variant 1000") << true << 1000 << "1000";
    QTest::newRow("variant -1") << true << -1 << "";
}

void TestArmorCatalogue::numberTexts()
{
    QFETCH(bool, variant);
    QFETCH(int, n);
    QFETCH(QString, expected);

    QCOMPARE(variant ? gw::formatVariant(n) : gw::formatArmorId(n), expected);
}

void TestArmorCatalogue::modsScan_data()
{
    QTest::addColumn<QString>("mod");
    QTest::addColumn<QString>("pieces"); // head, body, arm, waist, leg; "-" = absent
    // Presence follows folders alone: A holds the folders head and wst, and its plain file leg
    // does not count.
    QTest::newRow("head and waist; a file named leg is no piece") << "A" << "H--W-";
    // A mod without pieces is still an entry. Its piece names are expected all the same, "B Head"
    // to "B Leg", whereas an absent piece of a built-in set has an empty name.
    QTest::newRow("empty folder") << "B" << "-----";
    // The folder has to be called "wst". "Waist" is only the word shown to the user, so C gets no
    // piece from its folder.
    QTest::newRow("waist folder with the wrong word") << "C" << "-----";
    QTest::newRow("named like a built-in set") << "Alloy" << "-B---";
    QTest::newRow("every piece") << "Full" << "HBAWL";
}

// A mod is its folder: keyed and named by it, with the pieces whose folders
// (head, body, arm, wst, leg) it holds.
void TestArmorCatalogue::modsScan()
{
    QFETCH(QString, mod);
    QFETCH(QString, pieces);

    const ArmorEntry *entry = catalogue.find("mod:" + mod);
    QVERIFY2(entry, qPrintable(mod));
    QCOMPARE(entry->kind, gw::ArmorKind::Mod);
    QVERIFY(entry->isMod());
    // Folder, name and untranslated name are the same text for a mod, which is why its key does
    // not change with the language.
    QCOMPARE(entry->modFolder, mod);
    QCOMPARE(entry->name, mod);
    QCOMPARE(entry->untranslatedName, mod);
    QCOMPARE(piecePattern(*entry), pieces);
    QCOMPARE(entry->hasAllPieces(), !pieces.contains('-'));
    // The piece boxes show the mod under its name and the piece's word.
    QCOMPARE(QStringList({entry->pieceName(Piece::Head), entry->pieceName(Piece::Body), entry->pieceName(Piece::Arm),
                          entry->pieceName(Piece::Wst), entry->pieceName(Piece::Leg)}),
             QStringList({mod + " Head", mod + " Body", mod + " Arm", mod + " Waist", mod + " Leg"}));

    // The same answer without the trailing separator.
    const ArmorCatalogue again = ArmorCatalogue::build(modsFolder.chopped(1));
    const ArmorEntry *same = again.find("mod:" + mod);
    QVERIFY(same);
    QCOMPARE(piecePattern(*same), pieces);
}

// Only folders in mods/ are mods; a readme beside them is not. Mods come after
// every built-in set.
void TestArmorCatalogue::modsAreOnlyFolders()
{
    QStringList keys = modKeys(catalogue);
    // Sorted because the order of the mods among themselves is not part of what is checked.
    keys.sort();
    QCOMPARE(keys, (QStringList{"mod:A", "mod:Alloy", "mod:B", "mod:C", "mod:Full"}));
    const QVector<ArmorEntry> &entries = catalogue.entries();
    // Index 88 is the last built-in set and 89 the first mod, so a position below the built-in
    // count can be used directly as a table index.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entries.at(i).isMod(), i >= gw::builtinArmorCount());
}

// A mod folder named like a built-in set is an entry of its own: the set keeps
// its identifier and pieces, the mod gets neither.
void TestArmorCatalogue::modNamedLikeABuiltinSet()
{
    const ArmorEntry *set = catalogue.find(QStringLiteral("set:Alloy"));
    const ArmorEntry *mod = catalogue.find(QStringLiteral("mod:Alloy"));
    QVERIFY(set && mod);
    // Two keys must lead to two entries; the checks below would mean little if both pointers led
    // to the same one.
    QVERIFY(set != mod);

    QVERIFY(!set->isMod());
    QCOMPARE(set->id, 4);
    QCOMPARE(set->modelFolderName(), QStringLiteral("pl004_0000"));
    QCOMPARE(piecePattern(*set), QStringLiteral("HBAWL"));
    QVERIFY(set->modFolder.isEmpty());

    QVERIFY(mod->isMod());
    // The mod's number itself is left open. What matters is that it is not the set's 4 and that it
    // gives no text, so no folder name with a valid identifier can be made from it.
    QVERIFY(mod->id != 4);
    QVERIFY(mod->idText().isEmpty());
    QCOMPARE(piecePattern(*mod), QStringLiteral("-B---"));
    QCOMPARE(mod->modFolder, QStringLiteral("Alloy"));

    // Exactly one of each: the name does not merge or duplicate entries.
    int sets = 0, mods = 0;
    for (const ArmorEntry &entry : catalogue.entries()) {
        // Both entries carry the untranslated name "Alloy", so the search is by name and isMod()
        // picks which of the two counters goes up.
        if (entry.untranslatedName == QLatin1String("Alloy"))
            ++(entry.isMod() ? mods : sets);
    }
    QCOMPARE(sets, 1);
    QCOMPARE(mods, 1);
}

// No mods folder, or no path at all, gives the built-in sets alone; an empty
// path does not list the working folder.
void TestArmorCatalogue::missingModsFolder()
{
    // The parent folder exists but this one was not created, so the scan finds nothing and must
    // still return the built-in sets.
    const ArmorCatalogue missing = ArmorCatalogue::build(scratch.path() + "/nothing-here/");
    QCOMPARE(missing.entries().size(), gw::builtinArmorCount());
    QVERIFY(modKeys(missing).isEmpty());

    const QString before = QDir::currentPath();
    // The working folder is moved to where the mods are, so that an empty path read as "here"
    // would list A, B and the others and fail the checks below.
    QVERIFY(QDir::setCurrent(modsFolder));
    const ArmorCatalogue none = ArmorCatalogue::build(QString());
    // The working folder belongs to the whole process, so it is put back before the results are
    // compared; a failed comparison returns at once and would otherwise leave it changed for later
    // code.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(none.entries().size(), gw::builtinArmorCount());
    QVERIFY(modKeys(none).isEmpty());
    QVERIFY(none.find(QStringLiteral("mod:A")) == nullptr);
}

// Creates a QCoreApplication but no GUI application. The translator test needs the former, and
// nothing here draws, so the program runs without a display.
QTEST_GUILESS_MAIN(TestArmorCatalogue)
#include "tst_armorcatalogue.moc"
