// An empty Qt Widgets window with the calculator's outer geometry: what any Qt Widgets program
// pays to show a window, against which the calculator's start-up is measured.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt empty window"));
    // openbox's default theme frames a window by 1 pixel left, right and below and 20 above:
    // this client size makes the outer size the calculator's 615 x 340.
    window.setFixedSize(613, 319);
    window.move(100, 100);
    window.show();
    return QApplication::exec();
}
