/*
 * Checks TNavigation, the wizard's five-page position held apart from any window. The tests cover
 * which page and caption it shows, which pages allow Next and Back, and how ShowPage, Back and
 * Close move it. Each test builds its own TNavigation, so no state passes from one test to the
 * next. The walk rows drive only ShowPage and Back, then read Page and Caption.
 */
#include "session/NavigationLogic.h"
#include "TestSupport.h"

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void walk_data();
    void walk();
    void backChangesNoEnabledFlag();
    void closedIsFinal();
};

void TestNavigation::startState()
{
    const TNavigation nav;
    QCOMPARE(nav.Page(), 1);
    QCOMPARE(nav.Caption(), QStringLiteral("Select Channels"));
    // A fresh object allows Next on pages 2, 3 and 5 but not on 1 or 4. BackEnabled is static and
    // refuses Back only on page 1.
    QCOMPARE(nav.NextEnabled(1), false);
    QCOMPARE(nav.NextEnabled(2), true);
    QCOMPARE(nav.NextEnabled(3), true);
    QCOMPARE(nav.NextEnabled(4), false);
    QCOMPARE(nav.NextEnabled(5), true);
    QVERIFY(!TNavigation::BackEnabled(1));
    for (int page = 2; page <= 5; ++page)
        QVERIFY(TNavigation::BackEnabled(page));
}

// A walk is a string of steps: digits show that page (the end of a Next),
// "b" is Back. The result is the page and caption afterwards.
void TestNavigation::walk_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::newRow("to page 2") << "2" << 2 << "Calculate Total Peak Power";
    QTest::newRow("to page 3") << "23" << 3 << "Select Antenna";
    QTest::newRow("to page 4") << "234" << 4 << "Select Azimuth Pattern";
    QTest::newRow("to page 5") << "2345" << 5 << "QVX Part Number";
    QTest::newRow("back from 5") << "2345b" << 4 << "Select Azimuth Pattern";
    QTest::newRow("back to the start") << "2345bbbb" << 1 << "Select Channels";
    QTest::newRow("back on page 1 does nothing") << "bb" << 1 << "Select Channels";
    QTest::newRow("back and forth") << "23b3b" << 2 << "Calculate Total Peak Power";
}

void TestNavigation::walk()
{
    QFETCH(QString, steps);
    TNavigation nav;
    for (QChar step : steps) {
        // Any character other than 'b' is read as a page digit. So "23b3b" goes to 2, 3, back to
        // 2, to 3 and back to 2, ending on page 2.
        if (step == u'b')
            nav.Back();
        else
            nav.ShowPage(step.digitValue());
    }
    QTEST(nav.Page(), "page");
    QTEST(nav.Caption(), "caption");
}

void TestNavigation::backChangesNoEnabledFlag()
{
    TNavigation nav;
    nav.SetNextEnabled(1, true);
    nav.SetNextEnabled(2, false);
    nav.ShowPage(2);
    nav.SetNextEnabled(2, true);
    nav.ShowPage(3);
    nav.SetNextEnabled(3, false);
    // From page 3 the first two Backs reach pages 2 and 1. The third returns false because nothing
    // lies behind page 1, and no Back alters a flag set before it.
    QVERIFY(nav.Back());
    QVERIFY(nav.Back());
    QVERIFY(!nav.Back());
    QCOMPARE(nav.NextEnabled(1), true);
    QCOMPARE(nav.NextEnabled(2), true);
    QCOMPARE(nav.NextEnabled(3), false);
}

void TestNavigation::closedIsFinal()
{
    TNavigation nav;
    nav.ShowPage(3);
    nav.Close();
    QCOMPARE(nav.Page(), int(TNavigation::Closed));
    // Once closed, neither ShowPage nor Back leaves the closed state, and Back reports false.
    nav.ShowPage(2);
    QVERIFY(!nav.Back());
    QCOMPARE(nav.Page(), int(TNavigation::Closed));
}

QVX_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
