#pragma once

// What a fatal misuse of the toolkit leaves behind: one "Program Error" box, exit code 0 and
// an entry in the error log of the current directory.

#include <QString>
#include <QTemporaryDir>

namespace qv::testsupport {

// The error log of the current directory as written, or an empty text when there is none.
QString errorLog();
// What an HTML text reads as.
QString plainText(const QString& html);

// The message of the one error since the last take, up to its call trace. Fails the test and
// returns an empty text unless there was one error box and one end with exit code 0.
QString takeOneMessage();
// Checks that there was one such error, that its message names what was misused, and that the
// error log holds it.
void verifyOneFatalNaming(const QString& named);

// A fresh empty directory as the current one while it lives, so that each test function has an
// error log of its own.
class TemporaryCurrentDir {
public:
    TemporaryCurrentDir();
    ~TemporaryCurrentDir();
    TemporaryCurrentDir(const TemporaryCurrentDir&) = delete;
    TemporaryCurrentDir& operator=(const TemporaryCurrentDir&) = delete;

    bool isValid() const { return valid_; }

private:
    QString previous_;
    QTemporaryDir dir_;
    bool valid_ = false;
};

} // namespace qv::testsupport
