// A seeded monkey run of the whole calculator: thousands of random events on the real widgets,
// and after each one the invariants that no input may break. QV_MONKEY_SEED=<n> replays a run,
// QV_MONKEY_EVENTS=<n> makes it longer or shorter.

#include "calculator_widgets.h"
#include "generators.h"
#include "gui_test.h"
#include "monkey_events.h"
#include "monkey_invariants.h"

#include <QFile>
#include <deque>

using namespace qv::robustness;

namespace {

QtMessageHandler testLogHandler = nullptr;

// Expected by the thousand here: the offscreen platform's notices, the key events that a button
// or a label leaves unused, and the fonts' notices about the scripts of typed characters.
bool expectedNotice(const QString& text) {
    return text.startsWith(QLatin1String("This plugin does not support")) ||
           text == QLatin1String("Keyboard event not accepted by receiving widget") ||
           text.trimmed().startsWith(QLatin1String("OpenType support missing"));
}

void dropExpectedNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && expectedNotice(text)) {
        return;
    }
    testLogHandler(type, context, text);
}

// The last events before a failure, for the report.
QString trail(const std::deque<QString>& events) {
    QStringList lines;
    for (const QString& e : events) {
        lines << (e.size() > 300 ? e.left(300) + QStringLiteral("...") : e);
    }
    return lines.join(QLatin1String("\n  "));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomEventsBreakNoInvariant();
    void cleanupTestCase();
};

void MonkeyTest::initTestCase() {
    testLogHandler = qInstallMessageHandler(dropExpectedNotices);
    QFile::remove(QStringLiteral("ErrorLog.Htm"));
    qv::guitest::startCalculator();
}

void MonkeyTest::randomEventsBreakNoInvariant() {
    const std::uint64_t seed = seedFromEnvironment("QV_MONKEY_SEED", 5105);
    const auto events = seedFromEnvironment("QV_MONKEY_EVENTS", 4000);
    const QStringList secondaryAtStart = secondaryContents();
    QVERIFY(brokenInvariant(secondaryAtStart).isEmpty());
    Engine engine(seed);
    std::deque<QString> last;
    for (std::uint64_t i = 0; i < events; ++i) {
        last.push_back(randomEvent(engine));
        if (last.size() > 12) {
            last.pop_front();
        }
        const QString broken = brokenInvariant(secondaryAtStart);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                                .arg(seed)
                                .arg(i)
                                .arg(broken, trail(last))));
    }
}

// The toolkit's windows must go while the application object still exists.
void MonkeyTest::cleanupTestCase() {
    qv::guitest::endSession();
}

QV_GUI_TEST_MAIN(MonkeyTest)

#include "monkey_test.moc"
