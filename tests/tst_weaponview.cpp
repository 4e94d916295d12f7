// The weapon boxes, their previews, the heavy bowgun notice and the weapon
// help text, driven through the widgets as a player would.
#include "core/model.h"
#include "gui/cards.h"
#include "testenv.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCompleter>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Compared as a whole with the message shown, so any change to the wording or the line break in
// the window has to be made here too.
const QString bowgunNoticeText =
    QStringLiteral("Sorry, heavy bowgun looks don't work.\n"
                   "You can still try: the tool swaps every model you choose, but the game does not show the result.");

// The weapon types in the order of the weapon type box: the word that starts
// the display names, the number of models and the part numbers.
struct TypeNames
{
    QString word;
    // Model numbers have no gaps: they run from 01 to this number, so a count is enough.
    int models;
    // Part numbers can have gaps, so they are listed one by one. The greatsword has 01 to 10 and
    // then 12, which makes eleven parts, not twelve.
    QList<int> parts;
};

QList<int> range(int first, int last)
{
    // Both ends belong to the range, so range(1, 10) gives ten numbers; a first number above the
    // last gives an empty list. The result can be extended on the spot, as in range(1, 10) << 12.
    QList<int> list;
    for (int n = first; n <= last; ++n)
        list << n;
    return list;
}

const QList<TypeNames> &types()
{
    // Built on the first call and shared afterwards. The position is the index in the weapon type
    // box, and the tests use such indexes as plain numbers: 4 is the heavy bowgun and 5 the lance.
    // Moving a row would change what those tests check.
    static const QList<TypeNames> list{
        {"Greatsword", 14, range(1, 10) << 12}, {"Bow", 12, range(1, 11)},
        {"Hammer", 11, range(1, 11)},           {"Light Bowgun", 9, range(1, 12)},
        {"Heavy Bowgun", 10, range(1, 11)},     {"Lance", 14, range(1, 11)},
        {"Gun", 14, range(1, 12)},              {"Charge Blade", 11, range(1, 11)},
        {"Long Sword", 14, range(1, 12)},       {"Dual Blades", 13, range(1, 12)},
        {"Switch Axe", 11, range(1, 12)},       {"Sword & Shield", 14, range(1, 11) << 13},
        {"Hunting Horn", 11, range(1, 12)},     {"Insect Glaive", 10, range(1, 12)},
    };
    return list;
}

QString twoDigits(int n)
{
    // Pads to two places with zeros, so 7 becomes "07" and 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QStringList modelNames(int type)
{
    // For type 1 this gives "Bow 01" to "Bow 12", in the order the window lists them.
    QStringList names;
    for (int n = 1; n <= types().at(type).models; ++n)
        names << types().at(type).word + QLatin1Char(' ') + twoDigits(n);
    return names;
}

QStringList partNames(int type)
{
    // Goes through the listed numbers instead of counting, so for type 0 "Greatsword Part 10" is
    // followed by "Greatsword Part 12".
    QStringList names;
    for (int n : types().at(type).parts)
        names << types().at(type).word + QStringLiteral(" Part ") + twoDigits(n);
    return names;
}

QStringList allModelNames()
{
    // Appends the types one after another, the order of the advanced list. The greatswords take
    // the indexes 0 to 13, so "Bow 01" is at 14.
    QStringList names;
    for (int type = 0; type < types().size(); ++type)
        names << modelNames(type);
    return names;
}

QStringList allPartNames()
{
    QStringList names;
    for (int type = 0; type < types().size(); ++type)
        names << partNames(type);
    return names;
}

// QObject::receivers is protected; this reads it for a sender from outside.
struct ReceiverCount : QObject
{
    static int of(const QObject *sender, const char *signal)
    {
        return static_cast<const ReceiverCount *>(sender)->receivers(signal);
    }
};

// Calls `onShow` whenever a message box is about to be shown, before the
// ModalAnswerer can close it: lets a test look at the window at that moment.
class MessageBoxWatch : public QObject
{
public:
    // The watch is active from here to its destruction. A callback that captures local variables
    // by reference needs them to live at least as long, so create the watch after them.
    explicit MessageBoxWatch(std::function<void()> onShow)
        : onShow(std::move(onShow))
    {
        // A filter on the application object sees the events of all widgets, so the message box
        // need not be known in advance; it is created inside the window's own code.
        qApp->installEventFilter(this);
    }
    ~MessageBoxWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type test keeps other widgets that are being shown from calling back. Returning
        // false afterwards lets the event go on, so the box still appears and the answerer can
        // close it; swallowing it could leave the test waiting in a modal dialog.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            onShow();
        return false;
    }

private:
    std::function<void()> onShow;
};

// Takes over the fixture's constructors, with and without a preparing function. The window is left
// in the armor view, so tests call weaponMode() themselves, and the weapon boxes are empty until
// they do.
struct Window : WindowFixture
{
    using WindowFixture::WindowFixture;

    void armorMode() { ui->comboBoxType->setCurrentIndex(0); }
    void weaponMode() { ui->comboBoxType->setCurrentIndex(1); }
    void chooseType(int type) { ui->comboBoxWeaponType->setCurrentIndex(type); }
    void clickAdvanced() { ui->checkBoxNCSwap->click(); }

    // The four weapon boxes and their labels, in the order the window treats them.
    QList<QComboBox *> boxes() const
    {
        // Tests address boxes by position: 0 and 1 are models, 2 and 3 parts, with the desired one
        // first in each pair. labels() keeps the same order, so the label at an index shows the
        // picture of the box at that index.
        return {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                ui->comboBoxTargetedHilt};
    }
    QList<QLabel *> labels() const
    {
        return {ui->labelMainWeaponPreview, ui->labelTargetWeaponPreview, ui->labelMainHiltPreview,
                ui->labelTargetHiltPreview};
    }
    QStringList currentTexts() const
    {
        // Gives the shown names in the order of boxes(), so one comparison checks all four choices
        // together.
        QStringList texts;
        for (const QComboBox *box : boxes())
            texts << box->currentText();
        return texts;
    }
    QString previewPath(const QString &imageName) const
    {
        // The file is named after the look's identifier and not after its display name:
        // "Greatsword 01" reads bs_two001.jpg.
        return env.app + QStringLiteral("/weapons/") + imageName + QStringLiteral(".jpg");
    }
};

// Any two of these differ by far more than the tolerance of sameColor in at least one channel; red
// and orange, for example, are 120 apart in green. Tests pass them on by name, so red travels
// through the string lists as #c80000.
const QColor red(200, 0, 0), green(0, 160, 0), blue(0, 0, 200), yellow(200, 200, 0), cyan(0, 200, 200),
    magenta(200, 0, 200), orange(230, 120, 0), grey(90, 90, 90);

// A preview image in the window's weapons folder; JPEG, as the window reads them.
// Each write gets a modification time of its own: QPixmap::load caches by path,
// time (whole seconds) and size, and a picture replaced within the same second
// would otherwise come back from that cache.
bool writePreview(const QString &path, const QColor &color, int width = 64, int height = 48)
{
    // Counts across all tests of this program, so even pictures written by different tests get
    // times an hour apart. It goes up only when an image was written and its file could be opened.
    static int writes = 0;
    QFile::remove(path);
    if (!writeImage(path, width, height, color, "JPG"))
        return false;
    // Setting a file time needs an open file, so the finished image is opened once more. A failure
    // gives false, as a picture with its natural time might be served from the cache.
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(3600 * ++writes),
                               QFileDevice::FileModificationTime);
}

// JPEG keeps a flat colour within a few steps.
bool sameColor(const QColor &shown, const QColor &expected)
{
    // With an expected channel of 200, a shown 190 passes and 187 fails. The validity test comes
    // first because an invalid colour reads as 0 in each channel and could be taken for a very
    // dark picture.
    return shown.isValid() && std::abs(shown.red() - expected.red()) <= 12
           && std::abs(shown.green() - expected.green()) <= 12 && std::abs(shown.blue() - expected.blue()) <= 12;
}

// The background of a drawn weapon card, left of its silhouette.
const QColor cardBackground(43, 52, 64);

// Checks one label against a colour name ("card" = the drawn card of a
// weapon without a picture). Every label is 232 x 232 whatever it shows,
// and what it shows fits inside.
QString labelMismatch(const QLabel *label, const QString &expected)
{
    // Returns an empty string when the label is right and otherwise a sentence with the label's
    // name, so the caller can collect the problems of several labels before it fails.
    const QString name = label->objectName();
    if (label->minimumSize() != QSize(232, 232) || label->maximumSize() != QSize(232, 232))
        return name + QStringLiteral(": not fixed to 232 x 232");
    const QPixmap shown = shownPixmap(label);
    // The picture area is 4 pixels smaller than the label in each direction, which leaves room for
    // the frame. A label without a picture gives a size of 0 and passes here; the checks below
    // report it.
    if (shown.width() > 228 || shown.height() > 228)
        return name + QStringLiteral(": shows %1 x %2, more than its frame").arg(shown.width()).arg(shown.height());
    if (expected == QLatin1String("card")) {
        // For a card 228 pixels wide and high this reads the pixel at 22, 114. The colour has to
        // match exactly, with no tolerance, because a card is drawn and doesn't go through JPEG. A
        // missing picture gives an invalid colour and so counts as no card.
        const QColor at = shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 10, shown.height() / 2);
        return at == cardBackground ? QString() : name + QStringLiteral(": shows no drawn card");
    }
    const QColor color = shownColor(label);
    if (!sameColor(color, QColor(expected)))
        return name
               + QStringLiteral(": shows %1, expected %2").arg(color.isValid() ? color.name() : "nothing", expected);
    return QString();
}

QString previewMismatch(const Window &t, const QStringList &expected)
{
    // Goes on after the first mismatch: seeing which of the four labels are wrong together helps
    // to tell a missed reload from a single wrong picture. `expected` needs four entries, in the
    // order of labels().
    QStringList problems;
    for (int i = 0; i < 4; ++i) {
        const QString problem = labelMismatch(t.labels().at(i), expected.at(i));
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems.join(QStringLiteral("; "));
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in: from a helper it
// would return to the test, which would carry on. The do-while makes it one statement, so it can
// follow an if without braces. A list written with braces and commas has to be put in parentheses.
#define CHECK_PREVIEWS(t, expected)                                                                                   \
    do {                                                                                                              \
        const QString problem_ = previewMismatch(t, expected);                                                        \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                                           \
    } while (false)

// Gives colours to a few greatswords and bows and none to other types, whose labels must show the
// card. No test that uses this set expects blue or yellow, so a preview left over from an earlier
// choice stands out.
void writeStandardPreviews(TestEnv &env)
{
    const QString folder = env.app + QStringLiteral("/weapons/");
    writePreview(folder + "bs_two001.jpg", red);
    writePreview(folder + "op_two001.jpg", green);
    writePreview(folder + "bs_two004.jpg", blue);
    writePreview(folder + "op_two004.jpg", yellow);
    writePreview(folder + "bs_bow001.jpg", cyan);
    writePreview(folder + "op_bow001.jpg", magenta);
}

// What causes the refill in refillResetsAndReloads: a new weapon type or a click on the advanced
// box.
enum Trigger { ChooseType, ClickAdvanced };

} // namespace

// Lets the enum be used as a column type in the test data and be read back by QFETCH. It has to
// stand outside the unnamed namespace, because the macro specialises a Qt template in the global
// namespace.
Q_DECLARE_METATYPE(Trigger)

class TestWeaponView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksMissingFromTheExtractedDataAreMarked();
    void startsEmptyAndHidden();
    void boxesOfOneType_data();
    void boxesOfOneType();
    void advancedListsEveryType_data();
    void advancedListsEveryType();
    void refillResetsAndReloads_data();
    void refillResetsAndReloads();
    void anyBoxReloadsAllPreviews_data();
    void anyBoxReloadsAllPreviews();
    void previewScaledWholeIntoItsFrame_data();
    void previewScaledWholeIntoItsFrame();
    void cardsTellWeaponsApart_data();
    void cardsTellWeaponsApart();
    void ownPictureIsKeptBesideTheProgram();
    void boxesAreSearchedByAnyPartOfTheName();
    void typeBoxDisabledWhileEveryTypeIsListed();
    void armorModeKeepsTheWeaponChoice();
    void oneConnectionPerBoxAfterEveryRefill();
    void heavyBowgunNotice_data();
    void heavyBowgunNotice();
    void noNoticeForOtherTypes();
    void heavyBowgunNoticeUnderTranslation();
    void itemsCarryTheirEntry();
    void helpTextToggles();
};

void TestWeaponView::startsEmptyAndHidden()
{
    // The boxes are filled on first entering the weapon view and not at start-up, so they must be
    // empty before and stand on the first entry afterwards. No message may come from starting or
    // from the switch.
    Window t;
    QVERIFY(t.ui->widgetWeapons->isHidden());
    QVERIFY(t.ui->comboBoxWeaponType->isHidden());
    QVERIFY(t.ui->label_9->isHidden());
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->count(), 0);
    t.weaponMode();
    QVERIFY(!t.ui->widgetWeapons->isHidden());
    QVERIFY(!t.ui->comboBoxWeaponType->isHidden());
    QVERIFY(t.ui->widgetArmors->isHidden());
    QCOMPARE(t.ui->comboBoxWeaponType->currentIndex(), 0);
    QCOMPARE(t.currentTexts(),
             (QStringList{"Greatsword 01", "Greatsword 01", "Greatsword Part 01", "Greatsword Part 01"}));
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestWeaponView::boxesOfOneType_data()
{
    // `via` makes a difference for type 0: that type is already chosen on entering, and choosing
    // it again changes nothing, so its first row checks the filling on entry. Only with another
    // type chosen in between is the box really changed to 0.
    QTest::addColumn<int>("via");  // a type chosen first (-1: none)
    QTest::addColumn<int>("type"); // the type whose boxes are checked
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("parts");

    // The part names are written out here instead of being taken from partNames(0). This ties the
    // helper table to fixed text, including the jump from 10 to 12, so a slip in the table can't
    // hide behind itself.
    QTest::newRow("Greatsword on entering")
        << -1 << 0 << modelNames(0)
        << QStringList{"Greatsword Part 01", "Greatsword Part 02", "Greatsword Part 03", "Greatsword Part 04",
                       "Greatsword Part 05", "Greatsword Part 06", "Greatsword Part 07", "Greatsword Part 08",
                       "Greatsword Part 09", "Greatsword Part 10", "Greatsword Part 12"};
    QTest::newRow("Greatsword after Bow") << 1 << 0 << modelNames(0) << partNames(0);
    QTest::newRow("Bow") << -1 << 1 << modelNames(1) << partNames(1);
    // The display names of type 6 begin with "Gun" alone, and that is the word the table holds.
    QTest::newRow("Gun Lance lists Gun names") << -1 << 6 << modelNames(6) << partNames(6);
    QTest::newRow("Sword & Shield") << 3 << 11 << modelNames(11) << partNames(11);
    QTest::newRow("Insect Glaive") << -1 << 13 << modelNames(13) << partNames(13);
}

void TestWeaponView::boxesOfOneType()
{
    QFETCH(int, via);
    QFETCH(int, type);
    QFETCH(QStringList, models);
    QFETCH(QStringList, parts);

    Window t;
    t.weaponMode();
    if (via >= 0)
        t.chooseType(via);
    t.chooseType(type);
    QVERIFY(!t.ui->checkBoxNCSwap->isChecked());
    QCOMPARE(itemTexts(t.ui->comboBoxSelectedWeapon), models);
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedWeapon), models);
    QCOMPARE(itemTexts(t.ui->comboBoxSelectedHilt), parts);
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedHilt), parts);
    // All four boxes must be on their first entry, also after a detour through another type.
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestWeaponView::advancedListsEveryType_data()
{
    // The first three rows show that the full list doesn't depend on the type chosen before. The
    // last one changes the type while the full list is shown.
    QTest::addColumn<int>("typeBefore"); // chosen before the click
    QTest::addColumn<int>("typeAfter");  // chosen after the click (-1: none)

    QTest::newRow("Greatsword") << 0 << -1;
    QTest::newRow("Dual Blades") << 9 << -1;
    QTest::newRow("Insect Glaive") << 13 << -1;
    QTest::newRow("type changed while checked") << 0 << 7;
}

void TestWeaponView::advancedListsEveryType()
{
    QFETCH(int, typeBefore);
    QFETCH(int, typeAfter);

    Window t;
    t.weaponMode();
    t.chooseType(typeBefore);
    t.clickAdvanced();
    QVERIFY(t.ui->checkBoxNCSwap->isChecked());
    // The type box is disabled while the advanced box is checked, but setting its index from code
    // still works. This covers a type change that a player could not make by mouse.
    if (typeAfter >= 0)
        t.chooseType(typeAfter);

    const QStringList models = allModelNames();
    const QStringList parts = allPartNames();
    // The totals are written as numbers to check the helper table as well: its model counts add up
    // to 168, and its part lists to 162.
    QCOMPARE(models.size(), 168);
    QCOMPARE(parts.size(), 162);
    QCOMPARE(itemTexts(t.ui->comboBoxSelectedWeapon), models);
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedWeapon), models);
    QCOMPARE(itemTexts(t.ui->comboBoxSelectedHilt), parts);
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedHilt), parts);
    // With Dual Blades chosen before, the first entries are still greatswords: the full list
    // starts at type 0, and the earlier choice is not carried over.
    QCOMPARE(t.currentTexts(),
             (QStringList{"Greatsword 01", "Greatsword 01", "Greatsword Part 01", "Greatsword Part 01"}));

    // Unchecked again: back to the chosen type alone.
    t.clickAdvanced();
    // A type chosen while the full list was shown has no visible effect until now. In the last row
    // the boxes must come back with type 7, not with the type 0 that was chosen before the click.
    const int type = typeAfter >= 0 ? typeAfter : typeBefore;
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedWeapon), modelNames(type));
    QCOMPARE(itemTexts(t.ui->comboBoxTargetedHilt), partNames(type));
}

void TestWeaponView::refillResetsAndReloads_data()
{
    // Each row sets a starting state, puts the four boxes on `chosenIndex`, may swap two pictures
    // on disk, and then pulls one trigger. The last two columns give the names and pictures
    // expected afterwards, in the order of the boxes.
    QTest::addColumn<int>("startType");
    QTest::addColumn<bool>("startAdvanced");
    QTest::addColumn<int>("chosenIndex");        // put in all four boxes before the refill
    QTest::addColumn<bool>("replaceFirstImages"); // bs_two001/op_two001 replaced on disk before the refill
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<int>("newType"); // for ChooseType
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("colors"); // "" = no picture

    const QStringList greatsword{"Greatsword 01", "Greatsword 01", "Greatsword Part 01", "Greatsword Part 01"};
    const QStringList bow{"Bow 01", "Bow 01", "Bow Part 01", "Bow Part 01"};
    const QStringList bowColors{cyan.name(), cyan.name(), magenta.name(), magenta.name()};
    const QStringList greatswordColors{red.name(), red.name(), green.name(), green.name()};
    const QStringList replacedColors{orange.name(), orange.name(), grey.name(), grey.name()};

    QTest::newRow("type change") << 0 << false << 3 << false << ChooseType << 1 << bow << bowColors;
    // Hammers have no pictures in the standard set, so each label must change to the drawn card
    // instead of keeping the greatsword's picture.
    QTest::newRow("type change to a type without images")
        << 0 << false << 3 << false << ChooseType << 2
        << QStringList{"Hammer 01", "Hammer 01", "Hammer Part 01", "Hammer Part 01"}
        << QStringList{"card", "card", "card", "card"};
    // The full list stays the same when the type changes, so the names begin with the greatsword
    // again and not with type 5. The swapped pictures prove that the previews were read anew.
    QTest::newRow("type change while advanced") << 0 << true << 3 << true << ChooseType << 5 << greatsword
                                                << replacedColors;
    QTest::newRow("advanced checked") << 1 << false << 3 << false << ClickAdvanced << -1 << greatsword
                                      << greatswordColors;
    // The boxes already stand on index 0 and show the same names before and after. A reload tied
    // only to a changed index or text would be skipped here, and the old red and green would stay.
    QTest::newRow("advanced checked, first items unchanged")
        << 0 << false << 0 << true << ClickAdvanced << -1 << greatsword << replacedColors;
    QTest::newRow("advanced unchecked") << 1 << true << 3 << false << ClickAdvanced << -1 << bow << bowColors;
}

void TestWeaponView::refillResetsAndReloads()
{
    QFETCH(int, startType);
    QFETCH(bool, startAdvanced);
    QFETCH(int, chosenIndex);
    QFETCH(bool, replaceFirstImages);
    QFETCH(Trigger, trigger);
    QFETCH(int, newType);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, colors);

    Window t(writeStandardPreviews);
    t.weaponMode();
    t.chooseType(startType);
    if (startAdvanced)
        t.clickAdvanced();
    for (QComboBox *box : t.boxes())
        box->setCurrentIndex(chosenIndex);
    // A second loop, so that all four are checked after the last one was set. If choosing in one
    // box reset another, the rest of the test would start from the wrong state.
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), chosenIndex);
    // Swapped only after the window has loaded the originals, so orange and grey can appear only
    // through a later reload.
    if (replaceFirstImages) {
        QVERIFY(writePreview(t.previewPath("bs_two001"), orange));
        QVERIFY(writePreview(t.previewPath("op_two001"), grey));
    }

    if (trigger == ChooseType)
        t.chooseType(newType);
    else
        t.clickAdvanced();

    // Only the click may flip the advanced box; a type change has to leave it as it was.
    QCOMPARE(t.ui->checkBoxNCSwap->isChecked(), trigger == ClickAdvanced ? !startAdvanced : startAdvanced);
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(t.currentTexts(), texts);
    CHECK_PREVIEWS(t, colors);
}

void TestWeaponView::anyBoxReloadsAllPreviews_data()
{
    QTest::addColumn<int>("changed"); // index of the box changed
    QTest::newRow("desired weapon") << 0;
    QTest::newRow("targeted weapon") << 1;
    QTest::newRow("desired part") << 2;
    QTest::newRow("targeted part") << 3;
}

void TestWeaponView::anyBoxReloadsAllPreviews()
{
    QFETCH(int, changed);

    Window t([](TestEnv &env) {
        const QString folder = env.app + QStringLiteral("/weapons/");
        writePreview(folder + "bs_two001.jpg", red);
        writePreview(folder + "bs_two002.jpg", blue);
        writePreview(folder + "op_two001.jpg", green);
        writePreview(folder + "op_two002.jpg", yellow);
    });
    t.weaponMode();
    CHECK_PREVIEWS(t, (QStringList{red.name(), red.name(), green.name(), green.name()}));

    // New pictures on disk show only when the window reloads them.
    QVERIFY(writePreview(t.previewPath("bs_two001"), orange));
    QVERIFY(writePreview(t.previewPath("op_two001"), grey));
    // The control step: the files have changed, but no box has. The old colours must still show,
    // or the new ones seen below would not prove a reload by the box change.
    CHECK_PREVIEWS(t, (QStringList{red.name(), red.name(), green.name(), green.name()}));

    t.boxes().at(changed)->setCurrentIndex(1);
    // Three labels keep their entry and must show the new file; the changed one shows its second
    // entry. With the desired part changed, index 2, the list is orange, orange, yellow, grey.
    QStringList expected{orange.name(), orange.name(), grey.name(), grey.name()};
    expected[changed] = changed < 2 ? blue.name() : yellow.name();
    CHECK_PREVIEWS(t, expected);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t.boxes().at(i)->currentIndex(), i == changed ? 1 : 0);
}

void TestWeaponView::previewScaledWholeIntoItsFrame_data()
{
    // `side` is the edge of the square a picture is fitted into: 228 pixels on the full page and
    // 156 on the compact one.
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("side"); // of the picture area
    QTest::newRow("full page") << false << 228;
    QTest::newRow("compact page") << true << 156;
}

void TestWeaponView::previewScaledWholeIntoItsFrame()
{
    // A wide picture, a small one and one of 640 x 480: each scaled to its
    // frame whole, at either page size. A file that is no picture gets the card.
    QFETCH(bool, compact);
    QFETCH(int, side);
    Window t([](TestEnv &env) {
        writePreview(env.app + QStringLiteral("/weapons/bs_two001.jpg"), red, 300, 100);
        writePreview(env.app + QStringLiteral("/weapons/op_two001.jpg"), green, 20, 30);
        writePreview(env.app + QStringLiteral("/weapons/bs_two002.jpg"), blue, 640, 480);
        writeFile(env.app + QStringLiteral("/weapons/op_two002.jpg"), "not a jpeg");
    });
    t.weapons()->setCompact(compact);
    t.weaponMode();
    // The 300 x 100 picture becomes 228 x 76, or 156 x 52 when compact. The one of 20 x 30 is
    // enlarged to 152 x 228, or 104 x 156. All these divisions come out even, so no rounding rule
    // is involved.
    QCOMPARE(shownPixmap(t.ui->labelMainWeaponPreview).size(), QSize(side, side / 3));
    QCOMPARE(shownPixmap(t.ui->labelMainHiltPreview).size(), QSize(side * 2 / 3, side));
    t.ui->comboBoxTargetedWeapon->setCurrentIndex(1);
    // 640 x 480 has the proportion 4 to 3, which gives 228 x 171 and 156 x 117.
    QCOMPARE(shownPixmap(t.ui->labelTargetWeaponPreview).size(), QSize(side, side * 3 / 4));
    t.ui->comboBoxTargetedHilt->setCurrentIndex(1);
    // The file exists under the right name but can't be read as an image. The label must fall back
    // to the card, which fills the whole square, and the failure must not raise a message.
    const QPixmap card = shownPixmap(t.ui->labelTargetHiltPreview);
    QCOMPARE(card.size(), QSize(side, side));
    QCOMPARE(card.toImage().pixelColor(side / 10, side / 2), cardBackground);
    // The label check demands the fixed size of 232 x 232, which belongs to the full page, so it
    // is left out for the compact one.
    if (!compact)
        CHECK_PREVIEWS(t, (QStringList{red.name(), blue.name(), green.name(), "card"}));
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestWeaponView::cardsTellWeaponsApart_data()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type < 14; ++type)
        QTest::newRow(qPrintable(types().at(type).word)) << type;
}

void TestWeaponView::cardsTellWeaponsApart()
{
    // Without pictures every weapon type has its own silhouette; two models of
    // a type differ by their number and folder, a model and its part differ too.
    QFETCH(int, type);
    Window t;
    t.weaponMode();
    t.chooseType(type);
    t.answerer->clear();
    // Works on images because QPixmap has no comparison of its own, while QImage compares the
    // pixels.
    const auto shown = [](const QLabel *label) { return shownPixmap(label).toImage(); };
    // Puts a second model of the same type beside the first, so both can be compared without
    // changing the desired box.
    t.ui->comboBoxTargetedWeapon->setCurrentIndex(1);
    const QImage first = shown(t.ui->labelMainWeaponPreview);
    QVERIFY(!first.isNull());
    QVERIFY(first != shown(t.ui->labelTargetWeaponPreview));
    QVERIFY(first != shown(t.ui->labelMainHiltPreview));
    // Ties the picture to the choice: the entry behind the desired box must be number 01, and the
    // label's tooltip must name its identifier. The pointer is checked before it is used.
    const gw::WeaponEntry *entry = t.weapons()->modelChoice().desired;
    QVERIFY(entry);
    QCOMPARE(gw::weaponNumber(*entry), QStringLiteral("01"));
    QVERIFY2(t.ui->labelMainWeaponPreview->toolTip().contains(entry->fileId),
             qPrintable(t.ui->labelMainWeaponPreview->toolTip()));
    // Another type's first model looks different.
    const int other = (type + 1) % 14;
    t.chooseType(other);
    t.answerer->clear();
    QVERIFY2(shown(t.ui->labelMainWeaponPreview) != first, "two types share a silhouette");
}

void TestWeaponView::ownPictureIsKeptBesideTheProgram()
{
    // A picture dropped on a preview is kept as <image name>.png in the
    // weapons folder and shown from then on, for every box showing that weapon.
    Window t;
    t.weaponMode();
    const QString source = t.env.root + QStringLiteral("/mine.png");
    QVERIFY(writeImage(source, 400, 200, magenta));
    // The events only point to this data and don't own it, so it has to live until the last of
    // them is sent. The same object is given a new address further down.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(source)});
    const QPoint at(10, 10);
    // The events are sent straight to the label, without a real mouse drag. The enter event goes
    // first, as in a real drag, where a target that doesn't accept it would not receive the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelMainWeaponPreview, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelMainWeaponPreview, &drop);
    const QString kept = t.env.app + QStringLiteral("/weapons/bs_two001.png");
    QVERIFY(QFileInfo::exists(kept));
    // One drop changes two labels, because the desired and the targeted box both stand on the same
    // greatsword and its picture is found by name. The parts have another name and keep their
    // cards.
    CHECK_PREVIEWS(t, (QStringList{magenta.name(), magenta.name(), "card", "card"}));
    // The 400 x 200 picture is fitted by its width, which halves the height to 114.
    QCOMPARE(shownPixmap(t.ui->labelMainWeaponPreview).size(), QSize(228, 114));

    // A file that is no picture is not taken; a folder that cannot be written is named.
    QVERIFY(writeFile(t.env.root + QStringLiteral("/notes.txt"), "text"));
    mime.setUrls({QUrl::fromLocalFile(t.env.root + QStringLiteral("/notes.txt"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.ui->labelMainHiltPreview, &refused);
    QVERIFY(!refused.isAccepted());
    // Prepares a folder that can't be written to, and the order counts: the kept picture goes
    // first because rmdir removes only an empty folder, and only then can a plain file take the
    // folder's name.
    QVERIFY(QFile::remove(kept));
    QVERIFY(QDir().rmdir(t.env.app + QStringLiteral("/weapons")));
    QVERIFY(writeFile(t.env.app + QStringLiteral("/weapons"), "a file in the way"));
    // Called directly so that the return value can be checked as well. The single message
    // afterwards also shows that the refused text file brought none.
    QVERIFY(!t.weapons()->useOwnPicture(t.ui->labelMainHiltPreview, source));
    QCOMPARE(t.answerer->messages.size(), 1);
    QVERIFY2(t.answerer->messages.first().contains(QStringLiteral("The picture was not kept.")),
             qPrintable(t.answerer->messages.first()));
    QCOMPARE(t.answerer->titles, QStringList{"Your picture"});
}

void TestWeaponView::boxesAreSearchedByAnyPartOfTheName()
{
    // Typing any part of a name, in any case, offers the entries holding it;
    // choosing one sets the box. Every box is wide enough for its longest entry.
    Window t;
    t.weaponMode();
    t.clickAdvanced();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(); // the layout takes the boxes' new widths
    for (QComboBox *box : t.boxes()) {
        QVERIFY(box->isEditable());
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        // The width of the edit field is what counts, not that of the box, since the arrow button
        // takes some of the latter.
        QVERIFY2(box->lineEdit()->width() >= widest,
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(box->objectName()).arg(box->lineEdit()->width()).arg(widest)));
    }
    QComboBox *box = t.ui->comboBoxTargetedHilt;
    box->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("blade part 0"));
    QCompleter *completer = box->completer();
    QStringList offered;
    // A completer gives its matches one at a time: the current row has to be set before
    // currentCompletion() returns the text of that row.
    for (int i = 0; i < completer->completionCount(); ++i) {
        completer->setCurrentRow(i);
        offered << completer->currentCompletion();
    }
    QVERIFY(!offered.isEmpty());
    for (const QString &name : offered)
        QVERIFY2(name.contains(QStringLiteral("Blade Part 0")), qPrintable(name));
    // The typed text was lower case and begins in the middle of this name, so finding it shows
    // both that case is ignored and that the match need not start at the beginning.
    QVERIFY(offered.contains(QStringLiteral("Charge Blade Part 03")));
    QVERIFY(offered.contains(QStringLiteral("Dual Blades Part 03")) || offered.contains(QStringLiteral("Charge Blade Part 01")));
    // Text naming an entry chooses it when the box is left; other text goes back.
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Charge Blade Part 03"));
    // Return confirms the text in the edit field. The check reads the choice that the install
    // uses, not just the visible text, which would be the same even if no entry had been chosen.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(t.weapons()->partChoice().target->name, QStringLiteral("Charge Blade Part 03"));
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("no such part"));
    // Typing alone doesn't end the editing and the focus stays in the box, so the signal for
    // leaving the field is sent by hand. The text and the choice must both be back at the last
    // entry that exists.
    Q_EMIT box->lineEdit()->editingFinished();
    QCOMPARE(box->currentText(), QStringLiteral("Charge Blade Part 03"));
    QCOMPARE(t.weapons()->partChoice().target->name, QStringLiteral("Charge Blade Part 03"));
}

void TestWeaponView::typeBoxDisabledWhileEveryTypeIsListed()
{
    Window t;
    t.weaponMode();
    QVERIFY(t.ui->comboBoxWeaponType->isEnabled());
    t.clickAdvanced();
    QVERIFY(!t.ui->comboBoxWeaponType->isEnabled());
    // A round trip through the armor view must not enable the type box again while the advanced
    // box is still checked.
    t.armorMode();
    t.weaponMode();
    QVERIFY(!t.ui->comboBoxWeaponType->isEnabled());
    t.clickAdvanced();
    QVERIFY(t.ui->comboBoxWeaponType->isEnabled());
}

void TestWeaponView::armorModeKeepsTheWeaponChoice()
{
    // With the heavy bowgun chosen, a new extracted folder picked in the
    // armor view shows no notice and leaves the weapon boxes as they were.
    Window t;
    t.weaponMode();
    t.chooseType(4);
    // Choosing the type brings its notice, which is expected here. Taking it empties the list, so
    // the later checks for no message are not disturbed by it.
    QCOMPARE(t.answerer->takeMessages(), QStringList{bowgunNoticeText});
    // Index 2 can't be mistaken for a refill, which would put the boxes back on 0.
    for (QComboBox *box : t.boxes())
        box->setCurrentIndex(2);
    t.armorMode();
    const QString other = t.env.root + QStringLiteral("/other extracted");
    QVERIFY(QDir().mkpath(other + QStringLiteral("/pl")));
    QVERIFY(QDir().mkpath(other + QStringLiteral("/wp")));
    // Queued before the click, because the folder picker opens and is answered within it.
    t.answerer->folderAnswers << other;
    t.ui->toolButtonExtracted->click();
    QCOMPARE(t.answerer->messages, QStringList());
    t.weaponMode();
    QCOMPARE(t.answerer->messages, QStringList());
    QCOMPARE(t.ui->comboBoxWeaponType->currentIndex(), 4);
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), 2);
}

void TestWeaponView::oneConnectionPerBoxAfterEveryRefill()
{
    Window t(writeStandardPreviews);
    // receivers() takes the signal in the text form that SIGNAL() produces. The signature has to
    // match exactly, or the count would be 0 for a connected box as well.
    const char *signal = SIGNAL(currentIndexChanged(int));
    const auto connections = [&] {
        QList<int> counts;
        for (const QComboBox *box : t.boxes())
            counts << ReceiverCount::of(box, signal);
        return counts;
    };
    // The wanted count for each box. With none, a new choice would leave the previews stale; with
    // more, each refill would add another reload per change.
    const QList<int> one{1, 1, 1, 1};

    t.weaponMode();
    QCOMPARE(connections(), one);
    for (QComboBox *box : t.boxes())
        box->setCurrentIndex(3);
    t.armorMode();
    t.weaponMode();
    QCOMPARE(connections(), one);
    // On the second entry the boxes keep what was chosen in them.
    QCOMPARE(t.ui->comboBoxSelectedWeapon->count(), 14);
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), 3);

    t.chooseType(1);
    QCOMPARE(connections(), one);
    // Two clicks refill the boxes twice, once with every type and once with the bows alone,
    // followed by another round trip through the armor view. Connections that piled up along any
    // of these paths would show in the count.
    t.clickAdvanced();
    QCOMPARE(connections(), one);
    t.clickAdvanced();
    t.armorMode();
    t.weaponMode();
    QCOMPARE(connections(), one);

    // The one connection still works: a box change reloads the previews.
    QVERIFY(writePreview(t.previewPath("bs_bow001"), orange));
    t.ui->comboBoxSelectedHilt->setCurrentIndex(1);
    CHECK_PREVIEWS(t, (QStringList{orange.name(), orange.name(), "card", magenta.name()}));
}

void TestWeaponView::heavyBowgunNotice_data()
{
    // `path` names the way to reach the heavy bowgun's boxes. The counts are what the boxes must
    // already hold when the notice appears, 10 models and 11 parts.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("modelsWhenShown"); // items of the desired weapon box when the notice shows; -1: none shows
    QTest::addColumn<int>("partsWhenShown");

    // Only choosing the type brings the notice, not the other ways to the same boxes.
    QTest::newRow("choosing the type") << "choose" << 10 << 11;
    QTest::newRow("advanced checked while chosen") << "check" << -1 << -1;
    QTest::newRow("advanced unchecked while chosen") << "uncheck" << -1 << -1;
    QTest::newRow("entering weapons mode while chosen") << "enter" << -1 << -1;
}

void TestWeaponView::heavyBowgunNotice()
{
    QFETCH(QString, path);
    QFETCH(int, modelsWhenShown);
    QFETCH(int, partsWhenShown);

    Window t;
    t.weaponMode();
    // Unchecking needs a checked box, so it is set first, before the type is chosen.
    if (path == QLatin1String("uncheck"))
        t.clickAdvanced();
    // The other three ways start with the heavy bowgun already chosen, which brings its notice
    // once. That one is cleared below, so only the action under test counts.
    if (path != QLatin1String("choose")) {
        t.chooseType(4);
        if (path == QLatin1String("enter"))
            t.armorMode();
    }
    t.answerer->clear();

    QList<int> seenModels;
    QList<int> seenParts;
    {
        // The inner block ends the watch right after the action, and the lists it fills by
        // reference are declared outside so that they can be read afterwards. Each notice adds two
        // numbers to each list.
        MessageBoxWatch watch([&] {
            seenModels << t.ui->comboBoxSelectedWeapon->count() << t.ui->comboBoxTargetedWeapon->count();
            seenParts << t.ui->comboBoxSelectedHilt->count() << t.ui->comboBoxTargetedHilt->count();
        });
        if (path == QLatin1String("choose"))
            t.chooseType(4);
        else if (path == QLatin1String("enter"))
            t.weaponMode();
        else
            t.clickAdvanced();
    }

    QCOMPARE(t.ui->comboBoxWeaponType->currentText(), QStringLiteral("Heavy Bowgun"));
    if (modelsWhenShown < 0) {
        QCOMPARE(t.answerer->messages, QStringList());
        return;
    }
    QCOMPARE(t.answerer->messages, QStringList{bowgunNoticeText});
    QCOMPARE(t.answerer->titles, QStringList{"Heavy bowgun"});
    // The boxes are filled before the notice shows.
    QCOMPARE(seenModels, (QList<int>{modelsWhenShown, modelsWhenShown}));
    QCOMPARE(seenParts, (QList<int>{partsWhenShown, partsWhenShown}));
    for (const QComboBox *box : t.boxes())
        QCOMPARE(box->currentIndex(), 0);
}

void TestWeaponView::noNoticeForOtherTypes()
{
    Window t;
    t.weaponMode();
    // Takes each other type through choosing, both advanced clicks and a return to the weapon
    // view. The two clicks cancel each other out, so the next type starts from the same state.
    for (int type = 0; type < types().size(); ++type) {
        if (type == 4)
            continue;
        t.chooseType(type);
        t.clickAdvanced();
        t.clickAdvanced();
        t.armorMode();
        t.weaponMode();
        QVERIFY2(t.answerer->messages.isEmpty(), qPrintable(types().at(type).word));
    }
    // Leaving the heavy bowgun shows nothing either.
    t.chooseType(4);
    QCOMPARE(t.answerer->takeMessages(), QStringList{bowgunNoticeText});
    t.chooseType(5);
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestWeaponView::heavyBowgunNoticeUnderTranslation()
{
    // The notice goes with the type, whatever its name reads in the chosen language.
    TestEnv env;
    const QString qm = env.app + QStringLiteral("/languages/translation_xx.qm");
    QVERIFY(copyTranslation(QStringLiteral("heavybowgun"), qm));
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    {
        // The inner block destroys the window before the translator is removed. The application
        // doesn't own the translator, so it has to stay alive until it is taken out again.
        Window t;
        t.weaponMode();
        QCOMPARE(t.ui->comboBoxWeaponType->itemText(4), QStringLiteral("Schwere Armbrust"));
        t.chooseType(5); // reads "Heavy Bowgun" now
        // Under this translation the name at index 5 is the one that index 4 has in English. A
        // check by the visible name would show the notice for the wrong type here and miss it for
        // the right one.
        QCOMPARE(t.answerer->messages, QStringList());
        t.chooseType(4);
        QCOMPARE(t.answerer->messages, QStringList{bowgunNoticeText});
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestWeaponView::itemsCarryTheirEntry()
{
    // Each item names its catalogue entry by key; the choice read by the
    // install is that entry, not the first entry of the same name.
    Window t;
    t.weaponMode();
    t.clickAdvanced();
    const gw::WeaponCatalogue &catalogue = t.weapons()->catalogue();
    // Follows the order of boxes(): two model boxes, then two part boxes.
    const QList<bool> partBoxes{false, false, true, true};
    for (int b = 0; b < 4; ++b) {
        const QComboBox *box = t.boxes().at(b);
        QCOMPARE(box->count(), partBoxes.at(b) ? 162 : 168);
        for (int i = 0; i < box->count(); ++i) {
            // An unknown key gives a null pointer, so this is checked before the entry is read.
            // Name and kind are then compared, so that an item can't carry the key of a neighbour
            // or of the part with the same number.
            const gw::WeaponEntry *entry = catalogue.find(box->itemData(i).toString());
            QVERIFY2(entry, qPrintable(box->itemText(i)));
            QCOMPARE(entry->name, box->itemText(i));
            QCOMPARE(entry->part, partBoxes.at(b));
        }
    }
    // In the full list, index 20 lies past the 14 greatswords and is "Bow 07". Index 30 of the
    // parts lies past 11 greatsword and 11 bow parts and is "Hammer Part 09". Both are far enough
    // in to expose a choice read from the wrong type or list.
    t.ui->comboBoxSelectedWeapon->setCurrentIndex(20);
    t.ui->comboBoxTargetedHilt->setCurrentIndex(30);
    QCOMPARE(t.weapons()->modelChoice().desired->key, t.ui->comboBoxSelectedWeapon->itemData(20).toString());
    // This box was not touched, so it must still give its first entry although the desired box
    // beside it has moved.
    QCOMPARE(t.weapons()->modelChoice().target->key, t.ui->comboBoxTargetedWeapon->itemData(0).toString());
    QCOMPARE(t.weapons()->partChoice().target->key, t.ui->comboBoxTargetedHilt->itemData(30).toString());
}

void TestWeaponView::helpTextToggles()
{
    Window t;
    QVERIFY(t.ui->label_9->isHidden());
    t.weaponMode();
    // Entering the weapon view alone must not open the help text; only its button does.
    QVERIFY(t.ui->label_9->isHidden());

    t.ui->commandLinkButtonHTUWT->click();
    QVERIFY(t.ui->label_9->isVisible());
    t.ui->commandLinkButtonHTUWT->click();
    QVERIFY(t.ui->label_9->isHidden());

    // Leaves the text open before the views are switched. Coming back must close it and also reset
    // what the button remembers, or the click after that would hide a text that is already hidden.
    t.ui->commandLinkButtonHTUWT->click();
    QVERIFY(t.ui->label_9->isVisible());
    t.armorMode();
    t.weaponMode();
    QVERIFY(t.ui->label_9->isHidden());
    // The next click shows it again.
    t.ui->commandLinkButtonHTUWT->click();
    QVERIFY(t.ui->label_9->isVisible());
    QCOMPARE(t.answerer->messages, QStringList());
}

void TestWeaponView::looksMissingFromTheExtractedDataAreMarked()
{
    // Only Bow 07's model and Bow Part 02 are extracted: every other bow look
    // is greyed in the desired boxes; the boxes of the carried weapon are not
    // marked. Bow 07 was extracted with upper-case names, beside the lower-case ones.
    Window t([](TestEnv &env) {
        // Only folders are made, with no files in them, so the existence of mod/ is enough for a
        // look to count as extracted. On a file system that tells upper and lower case apart these
        // are two separate trees, and both have to be searched.
        QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/WP/BOW/BOW003/MOD")));
        QVERIFY(QDir().mkpath(env.extracted + QStringLiteral("/wp/bow/parts/op_bow002/mod")));
    });
    t.weaponMode();
    t.chooseType(1);
    // Read from the box's own palette, so the expected colour follows the style in use. Within
    // this test the name stands for this colour and not for the picture colour declared above.
    const QColor grey = t.ui->comboBoxSelectedWeapon->palette().color(QPalette::Disabled, QPalette::Text);
    for (QComboBox *box : {t.ui->comboBoxSelectedWeapon, t.ui->comboBoxSelectedHilt, t.ui->comboBoxTargetedWeapon,
                           t.ui->comboBoxTargetedHilt}) {
        const bool desired = box == t.ui->comboBoxSelectedWeapon || box == t.ui->comboBoxSelectedHilt;
        QStringList unmarked;
        for (int i = 0; i < box->count(); ++i) {
            const QString tip = box->itemData(i, Qt::ToolTipRole).toString();
            // The tooltip serves as the mark: an item without one counts as present. Each marked
            // item must also name the place searched, written with the separators of the platform,
            // and have the grey text colour.
            if (tip.isEmpty()) {
                unmarked << box->itemText(i);
                continue;
            }
            QVERIFY2(tip.startsWith(QStringLiteral("Not in your extracted data:")), qPrintable(tip));
            QVERIFY2(tip.contains(QDir::toNativeSeparators(t.env.extracted + QStringLiteral("/wp/bow/"))),
                     qPrintable(tip));
            QCOMPARE(box->itemData(i, Qt::ForegroundRole).value<QBrush>().color(), grey);
        }
        // The targeted boxes must have no mark on any item, so their unmarked list equals the full
        // one. In the desired boxes exactly one name may be left over in each.
        if (!desired)
            QCOMPARE(unmarked, itemTexts(box));
        else if (box == t.ui->comboBoxSelectedWeapon)
            QCOMPARE(unmarked, QStringList{"Bow 07"});
        else
            QCOMPARE(unmarked, QStringList{"Bow Part 02"});
    }
}

QTEST_MAIN(TestWeaponView)
#include "tst_weaponview.moc"
