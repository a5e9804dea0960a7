#include "platform/print_command.h"

#include <QDir>
#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <shellapi.h>
#endif

namespace crm {

bool sendToPrinter(const QString& path)
{
#ifdef Q_OS_WIN
    constexpr INT_PTR lastErrorCode = 32;
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    return reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"print", file.c_str(), nullptr, nullptr, SW_MAXIMIZE)) >
           lastErrorCode;
#else
    return QProcess::execute("lp", {path}) == 0;
#endif
}

} // namespace crm
