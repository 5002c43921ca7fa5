// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

namespace qx {

// The program's base exception: a user-readable Polish message that handlers
// may rewrite in place (the SQL error translation does). what() gives the
// same text in UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message = {});

    const QString& message() const noexcept { return message_; }
    void setMessage(const QString& message);
    const char* what() const noexcept override;

private:
    QString message_;
    QByteArray utf8_;
};

// The message of any exception: ours as it is, others from what() in UTF-8.
QString TekstWyjatku(const std::exception& e);

} // namespace qx
