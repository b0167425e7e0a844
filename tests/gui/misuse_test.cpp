// Misuse of the toolkit's window calls is fatal: one "Program Error" box, an entry in the
// error log of the current directory, and the end of the program with exit code 0.

#include "calculator_fixture.h"
#include "fatal_check.h"
#include "gui_test.h"
#include "toolkit/toolkit.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

using namespace qv::guitest;
using namespace qv::testsupport;
namespace tk = qv::tk;

namespace {

using Steps = std::function<void()>;

// Leaves the definition open on purpose. Rows that need a finished window call definedMainWindow()
// instead.
void mainWindow() {
    tk::DEFINEWINDOW({.name = QString::fromLatin1(name::FORM_1), .main = true});
}

void definedMainWindow() {
    mainWindow();
    tk::ENDWINDOW();
}

} // namespace

// Does not use CalculatorFixture: the tests define their own windows, step by step, and the real
// start-up would already have defined Form_1.
class MisuseTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void misuseIsFatal_data();
    void misuseIsFatal();
    void logEntryHasTimeMessageAndTrace();
    void logEscapesHtml();
    void logIsAppendedTo();
    void unwritableLogStillShowsTheBox();

private:
    std::unique_ptr<TemporaryCurrentDir> dir_;
};

void MisuseTest::init() {
    // The error log goes to the current directory, so that is changed before the session starts
    // and before any misuse can write to it.
    dir_ = std::make_unique<TemporaryCurrentDir>();
    QVERIFY(dir_->isValid());
    startSession();
    // An activation that wrongly goes ahead must not keep the test in its message loop.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

void MisuseTest::cleanup() {
    dir_.reset();
    // Each test has to take the error box and exit code it caused; what remains here makes it
    // fail.
    endSessionExpectingNothingLeft();
}

void MisuseTest::misuseIsFatal_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("named");
    // named is the text the message must mention. The steps are only stored here and run in
    // misuseIsFatal(), after init() has started a session.
    const auto row = [](const char* name, const char* named, Steps steps) {
        QTest::newRow(name) << steps << QString::fromLatin1(named);
    };
    row("second main window", "Other", [] {
        definedMainWindow();
        tk::DEFINEWINDOW({.name = QStringLiteral("Other"), .main = true});
    });
    row("window before the main window", name::QV_HELP,
        [] { tk::DEFINEWINDOW({.name = QString::fromLatin1(name::QV_HELP)}); });
    // The main window is called "Form_1", so "form_1" clashes only if case is ignored; the message
    // must give the name as written in the second call.
    row("window name defined twice, case ignored", "form_1", [] {
        definedMainWindow();
        tk::DEFINEWINDOW({.name = QStringLiteral("form_1")});
    });
    // mainWindow() is still open here, which is what makes the second definition an error; after
    // ENDWINDOW the same call would be fine.
    row("window defined inside another definition", name::QV_HELP, [] {
        mainWindow();
        tk::DEFINEWINDOW({.name = QString::fromLatin1(name::QV_HELP)});
    });
    row("activation while a definition is open", name::FORM_1, [] {
        mainWindow();
        tk::ACTIVATEWINDOW({QString::fromLatin1(name::FORM_1)});
    });
    // Both windows are properly defined and closed. The error is that the list passed to
    // ACTIVATEWINDOW leaves out the main one.
    row("activation without the main window", "", [] {
        definedMainWindow();
        tk::DEFINEWINDOW({.name = QString::fromLatin1(name::QV_HELP)});
        tk::ENDWINDOW();
        tk::ACTIVATEWINDOW({QString::fromLatin1(name::QV_HELP)});
    });
    row("activation before any window", name::FORM_1,
        [] { tk::ACTIVATEWINDOW({QString::fromLatin1(name::FORM_1)}); });
    row("hot key for an unknown window", "nowhere", [] {
        definedMainWindow();
        tk::DEFINEHOTKEY(QStringLiteral("nowhere"), 0, tk::VK_ESCAPE, {});
    });
    row("control on an unknown window outside a definition", "vesk_help", [] {
        definedMainWindow();
        tk::DEFINELABEL({.name = QStringLiteral("H0"), .parent = QStringLiteral("vesk_help")});
    });
    // A label and a button share one set of names within a window. The parent is written "FORM_1"
    // to show that it is also found regardless of case; the error has to name "l1" and not the
    // window.
    row("control name defined twice, case ignored", "l1", [] {
        definedMainWindow();
        tk::DEFINELABEL(
            {.name = QStringLiteral("L1"), .parent = QString::fromLatin1(name::FORM_1)});
        tk::DEFINEBUTTON({.name = QStringLiteral("l1"), .parent = QStringLiteral("FORM_1")});
    });
    // ENDMENU closes the first bar, so the error comes from a second bar on the same window and
    // not from one left open.
    row("second menu bar", "form_1", [] {
        definedMainWindow();
        tk::DEFINEMAINMENU(QString::fromLatin1(name::FORM_1));
        tk::ENDMENU();
        tk::DEFINEMAINMENU(QStringLiteral("form_1"));
    });
    row("Show naming no window", "nowhere", [] {
        definedMainWindow();
        tk::DOMETHOD(QStringLiteral("nowhere"), QStringLiteral("Show"));
    });
    // The blanks and the small letters are meant to be accepted as "Hide": the error must name the
    // window and not complain about the method.
    row("Hide naming no window", "nowhere", [] {
        definedMainWindow();
        tk::DOMETHOD(QStringLiteral("nowhere"), QStringLiteral(" hide "));
    });
}

void MisuseTest::misuseIsFatal() {
    QFETCH(Steps, steps);
    QFETCH(QString, named);
    // The fatal call comes back to the test, so the box, the log and the exit code can be checked
    // afterwards.
    steps();
    verifyOneFatalNaming(named);
}

void MisuseTest::logEntryHasTimeMessageAndTrace() {
    definedMainWindow();
    tk::DOMETHOD(QStringLiteral("nowhere"), QStringLiteral("Show"));
    // Takes the message out of the recorded boxes, which also keeps cleanup() from finding it.
    const QString message = takeOneMessage();
    const QString log = plainText(errorLog());
    // The log is HTML; date, time and message are looked for in its plain text, so markup between
    // them does not matter.
    QVERIFY(log.contains(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b"))));
    QVERIFY(log.contains(message));
    // The trace names the calls that led to the error, down to the test's own call.
    QVERIFY2(log.contains(QStringLiteral("qv::tk::DOMETHOD")), qPrintable(log));
    // The name of this very function is searched for, so renaming the test means changing the
    // string too.
    QVERIFY2(log.contains(QStringLiteral("MisuseTest::logEntryHasTimeMessageAndTrace")),
             qPrintable(log));
    // The message comes before the trace, so a reader of the log meets the cause first.
    QVERIFY(log.indexOf(message) < log.indexOf(QStringLiteral("qv::tk::DOMETHOD")));
}

void MisuseTest::logEscapesHtml() {
    // Holds all five characters with a meaning in HTML: angle brackets, both kinds of quote and
    // the ampersand.
    const QString name = QStringLiteral("<b>\"Q\"&'R'</b>");
    definedMainWindow();
    tk::DOMETHOD(name, QStringLiteral("Show"));
    // The box shows plain text, so the name must appear there unescaped.
    QVERIFY(takeOneMessage().contains(name));
    const QString raw = errorLog();
    // Looks for the tag together with the quote and the Q, because the log may well use bold tags
    // of its own.
    QVERIFY2(!raw.contains(QStringLiteral("<b>\"Q")), qPrintable(raw));
    QVERIFY(raw.contains(QStringLiteral("&lt;b&gt;")));
    QVERIFY(raw.contains(QStringLiteral("&amp;")));
    // Turned back into plain text, the log must give the exact name again, so nothing was dropped
    // or escaped twice.
    QVERIFY2(plainText(raw).contains(name), qPrintable(raw));
}

void MisuseTest::logIsAppendedTo() {
    definedMainWindow();
    tk::DOMETHOD(QStringLiteral("first"), QStringLiteral("Show"));
    const QString first = takeOneMessage();
    // Read between the two errors; the later log must begin with exactly this text.
    const QString before = errorLog();
    tk::DOMETHOD(QStringLiteral("second"), QStringLiteral("Hide"));
    const QString second = takeOneMessage();
    const QString after = errorLog();
    // Shows that the first entry was not rewritten; the size check below shows that something was
    // added after it.
    QVERIFY(after.startsWith(before));
    QVERIFY(after.size() > before.size());
    const QString text = plainText(after);
    // Once each: the second error must not repeat the first entry, and the order in the log is the
    // order of the calls.
    QCOMPARE(text.count(first), 1);
    QCOMPARE(text.count(second), 1);
    QVERIFY(text.indexOf(first) < text.indexOf(second));
}

void MisuseTest::unwritableLogStillShowsTheBox() {
    // Running as root, permission bits do not stop a write; a directory in the way does.
    QVERIFY(QDir().mkdir(QStringLiteral("ErrorLog.Htm")));
    definedMainWindow();
    tk::DOMETHOD(QStringLiteral("nowhere"), QStringLiteral("Show"));
    QVERIFY(takeOneMessage().contains(QStringLiteral("nowhere")));
    // The directory must still be there: failing to write the log may not remove or replace what
    // is in the way.
    QVERIFY(QFileInfo(QStringLiteral("ErrorLog.Htm")).isDir());
}

QV_GUI_TEST_MAIN(MisuseTest)
#include "misuse_test.moc"
