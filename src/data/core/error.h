#pragma once
// The program's error type: a number and a description, as the error window and the
// error log show them.

#include <QByteArray>
#include <QString>

#include <exception>

namespace core {

class Error : public std::exception
{
public:
    Error(qint32 number, QString description, QString source = {})
        : number_(number), description_(std::move(description)), source_(std::move(source)),
          what_(description_.toUtf8())
    {}
    qint32 number() const { return number_; }
    const QString &description() const { return description_; }
    const QString &source() const { return source_; }
    const char *what() const noexcept override { return what_.constData(); }

private:
    qint32 number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

// Run-time error numbers the windows test or show.
namespace errnum {
inline constexpr qint32 InvalidProcedureCall = 5;
inline constexpr qint32 Overflow = 6;
inline constexpr qint32 SubscriptOutOfRange = 9;
inline constexpr qint32 DivisionByZero = 11;
inline constexpr qint32 TypeMismatch = 13;
inline constexpr qint32 FileNotFound = 53;
inline constexpr qint32 PathFileAccess = 75;
inline constexpr qint32 InvalidPicture = 481;
inline constexpr qint32 Cancelled = 32755;
} // namespace errnum

// A job that the user gave up in a dialog opened on its way (a print whose output was not
// chosen): the handler ends there, and nothing is shown or logged.
class Abandoned : public Error
{
public:
    Abandoned() : Error(errnum::Cancelled, QStringLiteral("Cancel was selected.")) {}
};

} // namespace core
