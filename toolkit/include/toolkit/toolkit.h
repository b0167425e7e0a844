#pragma once

// The window toolkit: named windows and controls on Qt Widgets, addressed by
// (window name, control name) with letters compared without regard to case.

#include "numbers/number.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace qv::tk {

using Action = std::function<void()>;

struct State;

// The toolkit's state for one run: its windows, controls, hot keys and menus. It must live
// inside the application object's lifetime, so that nothing built on Qt outlives Qt.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    std::unique_ptr<State> state_;
};

// Runs the program: the error handler, the application object and a session, then the start
// function. The name is the program's for the desktop and its messages. Command-line arguments
// are deliberately not taken: nothing on it may change the program.
int start(const char* programName, const Action& startFunction);

// Fixes what the environment could otherwise change about geometry and platform; must run
// before the application object exists.
void prepareEnvironment();

void DUMMY();

struct WindowOptions {
    QString name;
    QString title;
    int col = 0;
    int row = 0;
    int width = 400;
    int height = 300;
    bool noMaximize = false;
    bool noSize = false;
    bool main = false;
    bool hiddenOnActivate = false;
    bool closeHides = false;
};
void DEFINEWINDOW(const WindowOptions& options);
void ENDWINDOW();

struct LabelOptions {
    QString name;
    QString parent;
    int col = 0;
    int row = 0;
    QString text;
    int width = 120;
    int height = 24;
    bool bold = false;
    bool underline = false;
    bool rightAligned = false;
    std::optional<QColor> textColour;
    Action action;
};
void DEFINELABEL(const LabelOptions& options);

struct TextBoxOptions {
    QString name;
    QString parent;
    int col = 0;
    int row = 0;
    int width = 120;
    int height = 24;
    bool numeric = false;
    bool rightAligned = false;
    bool readOnly = false;
    bool noTabStop = false;
};
void DEFINETEXTBOX(const TextBoxOptions& options);

struct ButtonOptions {
    QString name;
    QString parent;
    int col = 0;
    int row = 0;
    QString caption;
    Action action;
    int width = 100;
    int height = 28;
    bool bold = false;
};
void DEFINEBUTTON(const ButtonOptions& options);

// Windows virtual-key codes where they coincide with what the calculator names.
inline constexpr int VK_ESCAPE = 27;
// A hot key acts while its window is the active one, also with one of its menus open.
void DEFINEHOTKEY(const QString& window, int modifiers, int virtualKey, const Action& action);

// Shows the listed windows, gives the first of them its first focus and runs the message loop.
void ACTIVATEWINDOW(const QStringList& windows);

// "Show", "Hide" or "Release" on a window; the method name is trimmed, case is ignored.
void DOMETHOD(const QString& window, const QString& method);

// The "value" of a numeric value box.
num::Number GETPROPERTY(const QString& window, const QString& control, const QString& property);
void SETPROPERTY(const QString& window, const QString& control, const QString& property,
                 const num::Number& value);

// With it on, Enter in a value box moves the focus to the next tab stop.
void setEnterMovesFocus(bool on);
bool enterMovesFocus();

// The window on which the control whose action is running lies.
QString eventWindow();

QWidget* GETCONTROLHANDLE(const QString& control, const QString& window);
// Makes a caption look and feel like a link under the pointer: the pointing hand over it only.
void INITHYPERLINKCURSOR(QWidget* control);

// The desktop's open request for a URL; started detached, its outcome not awaited.
void SHELLEXECUTE(const QString& target);

void DEFINEMAINMENU(const QString& window);
void DEFINEMENUPOPUP(const QString& caption);
void DEFINEMENUITEM(const QString& caption, const Action& action);
void ENDMENUPOPUP();
void ENDMENU();

} // namespace qv::tk
