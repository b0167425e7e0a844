/*
 * Turns what the recording hooks caught, and the log in the current directory, into checks on one
 * fatal error. takeOneMessage empties both records, insists on one box and one exit with code 0,
 * and cuts the message out of the box. verifyOneFatalNaming then looks for that message in the
 * log. The log's name is relative, so TemporaryCurrentDir gives a test its own log by changing the
 * directory.
 */
#include "fatal_check.h"

#include "gui_test.h"

#include <QDir>
#include <QFile>
#include <QTextDocumentFragment>

namespace qv::testsupport {

namespace {

QString messageOf(const QString& box) {
    const QString prefix = QStringLiteral("Program Error: ");
    // "Program Error: bad name\n\ntrace" gives "bad name". A box without the prefix gives an empty
    // text, which verifyOneFatalNaming rejects.
    return box.startsWith(prefix) ? box.mid(prefix.size()).section(QStringLiteral("\n\n"), 0, 0)
                                  : QString();
}

} // namespace

QString errorLog() {
    QFile log(QStringLiteral("ErrorLog.Htm"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString plainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

QString takeOneMessage() {
    const QStringList boxes = takeErrorBoxes();
    const std::vector<int> exits = takeExitCodes();
    if (boxes.size() != 1 || exits != std::vector<int>{0}) {
        QTest::qFail(qPrintable(QStringLiteral("expected one box and exit 0, got %1 boxes: %2")
                                    .arg(boxes.size())
                                    .arg(boxes.join('|'))),
                     __FILE__, __LINE__);
        // qFail records the failure but does not leave the function.
        return {};
    }
    return messageOf(boxes.front());
}

void verifyOneFatalNaming(const QString& named) {
    const QString message = takeOneMessage();
    QVERIFY(!message.isEmpty());
    QVERIFY2(message.contains(named), qPrintable(message));
    // The log is HTML, so it is reduced to plain text before the search; an escaped "<" would not
    // match otherwise.
    QVERIFY2(plainText(errorLog()).contains(message), qPrintable(errorLog()));
}

TemporaryCurrentDir::TemporaryCurrentDir() : previous_(QDir::currentPath()) {
    valid_ = dir_.isValid() && QDir::setCurrent(dir_.path());
}

TemporaryCurrentDir::~TemporaryCurrentDir() {
    // This runs before dir_ is destroyed, so the process has left the directory when it is
    // removed.
    QDir::setCurrent(previous_);
}

} // namespace qv::testsupport
