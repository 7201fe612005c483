#pragma once
// Row stamps and day numbers, in the forms the data files store.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {

// The two stamp texts of the last SetMajStamp: the date as yyyymmdd and the time as HH:MM:SS.
extern QString StampDate;
extern QString StampTime;

// Sets StampDate and StampTime from the clock.
void SetMajStamp();
// A fresh 16-character stamp: date yyyymmdd directly followed by the time hh:mm:ss.
QString currentStamp();

// Day numbers count days from 30 December 1899; the fraction is the time of day.
double toDayNumber(const QDate &d);
double toDayNumber(const QDateTime &dt);
QDate dateFromDayNumber(double n);
QDateTime dateTimeFromDayNumber(double n);

} // namespace db
