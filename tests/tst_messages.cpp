// How messages shorten long lists and how link addresses from the settings
// are put into the help texts.
#include "gui/messages.h"

#include <QTest>

class TestMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortList_data();
    void shortList();
    void linkTargets_data();
    void linkTargets();
};

void TestMessages::shortList_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << 3 << "";
    QTest::newRow("fewer than the limit") << 2 << 3 << "line 1\nline 2";
    QTest::newRow("exactly the limit") << 3 << 3 << "line 1\nline 2\nline 3";
    QTest::newRow("one over") << 4 << 3 << "line 1\nline 2\nline 3\n... and 1 more";
    QTest::newRow("many over") << 25 << 3 << "line 1\nline 2\nline 3\n... and 22 more";
}

void TestMessages::shortList()
{
    QFETCH(int, lines);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QStringList list;
    for (int i = 1; i <= lines; ++i)
        list << QStringLiteral("line %1").arg(i);
    QCOMPARE(gw::shortList(list, limit), expected);
}

void TestMessages::linkTargets_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    const QString html = QStringLiteral("<p><a href=\"%1\"><span>Tutorial video</span></a></p>");
    QTest::newRow("address set") << html << "https://example.org/v?a=1&b=2"
                                 << "<p><a href=\"https://example.org/v?a=1&amp;b=2\"><span>Tutorial video</span></a></p>";
    QTest::newRow("no address: text without a link") << html << "" << "<p><span>Tutorial video</span></p>";
    QTest::newRow("no address: the link look goes too")
        << "<p><a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">Video</span></a></p>" << ""
        << "<p><span style=\"\">Video</span></p>";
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

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
