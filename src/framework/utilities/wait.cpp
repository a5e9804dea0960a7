#include "framework/utilities/wait.h"

#include <QEventLoop>
#include <QTimer>

namespace crm {

void Sleep(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(std::max(seconds, 0)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace crm
