// How messages shorten long lists and how link addresses from the settings
// are put into the help texts.
#include "gui/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>

// Each test has a "_data" slot that supplies its rows, matched by name. The first two compare
// whole texts; fitToHeight() checks properties of the result instead, since how many lines are
// kept is left to the function.
class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortList_data();
    void shortList();
    void linkTargets_data();
    void linkTargets();
    void fitToHeight_data();
    void fitToHeight();
};

void TestMessages::shortList_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << 3 << "";
    QTest::newRow("fewer than the limit") << 2 << 3 << "line 1\nline 2";
    QTest::newRow("exactly the limit") << 3 << 3 << "line 1\nline 2\nline 3";
    // The limit counts lines of the list, and the note comes on top of them: 4 lines with limit 3
    // give 4 lines of output, the last being the note.
    QTest::newRow("one over") << 4 << 3 << "line 1\nline 2\nline 3\n... and 1 more";
    // The note counts what was dropped, 25 - 3 = 22.
    QTest::newRow("many over") << 25 << 3 << "line 1\nline 2\nline 3\n... and 22 more";
}

void TestMessages::shortList()
{
    QFETCH(int, lines);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QStringList list;
    // Numbered from 1, so the expected texts show which end of the list is kept.
    for (int i = 1; i <= lines; ++i)
        list << QStringLiteral("line %1").arg(i);
    QCOMPARE(gw::shortList(list, limit), expected);
}

void TestMessages::linkTargets_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // "%1" is the placeholder as it stands in the help text, not an argument to be filled in here.
    const QString html = QStringLiteral("<p><a href=\"%1\"><span>Tutorial video</span></a></p>");
    QTest::newRow("address set") << html << "https://example.org/v?a=1&b=2"
                                 << "<p><a href=\"https://example.org/v?a=1&amp;b=2\"><span>Tutorial video</span></a></p>";
    // Without an address the anchor is taken away and its content stays, so no dead link is shown.
    QTest::newRow("no address: text without a link") << html << "" << "<p><span>Tutorial video</span></p>";
    // Underline and link colour are set on the span inside the anchor and would survive its
    // removal; they have to be dropped as well, leaving an empty style attribute.
    QTest::newRow("no address: the link look goes too")
        << "<p><a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">Video</span></a></p>" << ""
        << "<p><span style=\"\">Video</span></p>";
    // The quotes become &quot;, so the address cannot end the href value and add an attribute of
    // its own.
    QTest::newRow("quotes cannot leave the attribute")
        << html << "x\" onclick=\"y" << "<p><a href=\"x&quot; onclick=&quot;y\"><span>Tutorial video</span></a></p>";
    QTest::newRow("markup in the address stays text")
        << html << "<b>x</b>" << "<p><a href=\"&lt;b&gt;x&lt;/b&gt;\"><span>Tutorial video</span></a></p>";
}

void TestMessages::linkTargets()
{
    QFETCH(QString, html);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(gw::resolveLinkPlaceholder(html, url), expected);
}

namespace {

// `count` lines "<name> 1", "<name> 2", ...
QString lines(const QString &name, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("%1 %2").arg(name).arg(i);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// Room is given in lines and turned into pixels by the test, so the rows hold for whatever font
// the system uses.
void TestMessages::fitToHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("roomLines");       // the room, in lines of the font
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QStringList>("whole");   // paragraphs that stay as they are

    const QString gap = QStringLiteral("\n\n");
    const QString head = QStringLiteral("Not every piece could be transmogged:");
    // Heading, blank line and 5 files make 7 lines for a room of 10.
    QTest::newRow("fits: unchanged") << head + gap + lines(QStringLiteral("file"), 5) << 10 << false
                                     << QStringList();
    QTest::newRow("one long list, cut to the room")
        << head + gap + lines(QStringLiteral("file"), 60) << 14 << true << QStringList{head};
    // 47 lines for a room of 16. The short list, the tail and two blank lines take 7, which leaves
    // 9 for the long list and its note, so the other two can stay whole.
    QTest::newRow("the longest list gives up lines first")
        << lines(QStringLiteral("short"), 3) + gap + lines(QStringLiteral("long"), 40) + gap
               + lines(QStringLiteral("tail"), 2)
        << 16 << true << QStringList{lines(QStringLiteral("short"), 3), lines(QStringLiteral("tail"), 2)};
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QStringLiteral("paragraph %1").arg(i);
    // 40 paragraphs and 39 blank lines make 79 lines. With one line in each paragraph there is
    // nothing to shorten inside them, so whole paragraphs have to go.
    QTest::newRow("too many paragraphs: the last ones go") << many.join(gap) << 12 << true
                                                            << QStringList{many.first()};
}

void TestMessages::fitToHeight()
{
    QFETCH(QString, text);
    QFETCH(int, roomLines);
    QFETCH(bool, cut);
    QFETCH(QStringList, whole);

    const QFontMetrics metrics(QApplication::font());
    // Wide enough for these short lines not to wrap; otherwise counting line breaks below would
    // not give the height.
    const int width = 400;
    const int room = roomLines * metrics.lineSpacing();
    const gw::FittedText fitted = gw::fitToHeight(text, metrics, width, room);
    QCOMPARE(fitted.cut, cut);
    if (!cut) {
        QCOMPARE(fitted.text, text);
        return;
    }
    // It fits: every line one line high here, blank lines included.
    QVERIFY2(fitted.text.count(QLatin1Char('\n')) + 1 <= roomLines, qPrintable(fitted.text));
    for (const QString &paragraph : whole)
        QVERIFY2(fitted.text.split(QStringLiteral("\n\n")).contains(paragraph), qPrintable(fitted.text));
    // The lines kept come first and in order; the counts of the others add up.
    const QStringList original = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Accepts "line", "lines" and "line(s)", so the test does not depend on how the plural is
    // formed or translated.
    static const QRegularExpression more(
        QStringLiteral("^\\.\\.\\. (\\d+) more line(\\(s\\)|s)? under \"Show Details\\.\\.\\.\"\\.$"));
    int at = 0;
    int counted = 0;
    int markers = 0;
    for (const QString &line : fitted.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = more.match(line);
        if (m.hasMatch()) {
            counted += m.captured(1).toInt();
            ++markers;
            continue;
        }
        // `at` only moves forward, so a line that was moved up, repeated or invented is not found
        // and runs to the end of the list. The originals passed over are the ones cut.
        while (at < original.size() && original.at(at) != line)
            ++at;
        QVERIFY2(at < original.size(), qPrintable(line));
        ++at;
        ++counted;
    }
    QVERIFY(markers > 0);
    // Lines kept plus lines counted in notes must give the original number. The single long list
    // has 61 lines that are not blank, so with 11 kept the notes must add up to 50.
    QCOMPARE(counted, int(original.size()));
    // A text that fits as it is stays whole.
    QVERIFY(!gw::fitToHeight(fitted.text, metrics, width, room).cut);
}

// QApplication::font() and the font metrics need a full QApplication, which this macro creates.
QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
