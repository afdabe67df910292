#pragma once
// The model's UTF-8 texts as Qt strings.

#include <QString>
#include <string>

namespace platform::qt {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text whose line breaks are carriage returns ("\r", "\r\n"), as the
// program writes them, with Qt's line breaks.
inline QString Lines(const std::string& s) {
  QString t = Q(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace platform::qt
