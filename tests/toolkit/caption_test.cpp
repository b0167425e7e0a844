// A caption with an action runs it once for a click and once for a double-click, however the
// double-click's events arrive, and again for a click after it.

#include "toolkit/toolkit.h"
#include "toolkit_fixture.h"

#include <QLabel>
#include <QMouseEvent>

using namespace qv::tktest;
namespace tk = qv::tk;

namespace {

using Clicks = std::function<void(QWidget*)>;

void send(QWidget* widget, QEvent::Type type) {
    const QPointF at = QRectF(widget->rect()).center();
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

Clicks sequence(QList<QEvent::Type> types) {
    return [=](QWidget* widget) {
        for (const QEvent::Type type : types) {
            send(widget, type);
        }
    };
}

} // namespace

class CaptionTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void doubleClickRunsTheActionOnce_data();
    void doubleClickRunsTheActionOnce();
};

void CaptionTest::doubleClickRunsTheActionOnce_data() {
    QTest::addColumn<Clicks>("doubleClick");
    // Qt 5 turned the second press into the double-click; Qt 6 delivers the press, then the
    // double-click. QTest's double-click sends the double-click alone, as no device does.
    QTest::newRow("press, release, double-click, release")
        << sequence({QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    QTest::newRow("press, release, press, double-click, release")
        << sequence({QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
}

void CaptionTest::doubleClickRunsTheActionOnce() {
    QFETCH(Clicks, doubleClick);
    int runs = 0;
    defineMain([&] {
        tk::DEFINELABEL({.name = QStringLiteral("L"),
                         .parent = MAIN,
                         .text = QStringLiteral("link"),
                         .action = [&] { ++runs; }});
    });
    activate({MAIN});
    QWidget* caption = controlNamed(MAIN, QStringLiteral("L"));
    doubleClick(caption);
    QCOMPARE(runs, 1);
    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(runs, 2);
}

QV_GUI_TEST_MAIN(CaptionTest)
#include "caption_test.moc"
