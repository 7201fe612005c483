#pragma once
// Base64 between texts and bytes (one character to one byte), the stored forms of
// passwords, and the unscrambling of the program's hidden texts.

#include <QByteArray>
#include <QString>

namespace core {

// Text <-> bytes, one character to one byte; characters above 255 become "?".
QByteArray TextToBytes(const QString &text);
QString BytesToText(const QByteArray &bytes);

QString Base64Encode(const QString &text);
QString EncodeByteArray(const QByteArray &bytes);
QString EncodeBytes(const QByteArray &bytes, int count);
// The decoded bytes; bad input throws a PlacedError for the error window (a length that is
// not a multiple of 4: not fatal; a character outside the alphabet: fatal).
QByteArray Base64Decode(const QString &text);
// The decoded text; throws as Base64Decode does.
QString Base64DecodeText(const QString &text);

// The reversible form in which older data files keep passwords (2 hex digits per
// character of the password's Base64 form). Only used to verify such values.
QString HashPswd(const QString &password);

// Stored form of a password that is set or changed: a salted PBKDF2-SHA256 key in at most
// 32 characters ("$1$" + salt + key).
QString HashPassword(const QString &password);
// True when the password matches the stored value, in either stored form; compared in
// constant time.
bool VerifyPassword(const QString &password, const QString &stored);
// True when the stored value is of the older reversible form and should be replaced.
bool IsLegacyPasswordHash(const QString &stored);

// Unscrambles a hidden-text constant (hexadecimal digits); a constant that is not one
// throws a fatal PlacedError.
QString Decod_Hex(const QString &constant);
// The constant that Decod_Hex turns back into the text.
QString Encod_Hex(const QString &text);

} // namespace core
