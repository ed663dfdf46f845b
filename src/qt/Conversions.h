#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>

#include "platform/DateTime.h"
#include "window/WindowState.h"

namespace maischtakt {

// The program's text is UTF-8 throughout; Qt holds UTF-16.
inline QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

// Hints and messages break lines with CR LF, the on-times notice with a lone
// CR; Qt wants a plain line feed.
inline QString ToQtLines(const std::string& utf8) {
    QString text = ToQString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// File names travel in the local 8-bit encoding of the file system.
inline QString ToQString(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}
inline std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// Widgets carry the names of their controls (and of the settings they show)
// as objectName; the names are ASCII.
inline QString ObjectName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
inline QString ObjectName(ControlId id) { return ObjectName(ControlName(id)); }

inline QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// DateTime counts local civil time without a zone; so does a QDateTime
// built from its date and time parts.
inline QDateTime ToQDateTime(const DateTime& value) {
    return QDateTime(QDate(value.Year(), value.Month(), value.Day()),
                     QTime(value.Hour(), value.Minute(), value.Second(), value.Millisecond()));
}
inline DateTime ToDateTime(const QDate& date, const QTime& time) {
    return DateTime::FromCivil(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                               time.msec());
}

} // namespace maischtakt
