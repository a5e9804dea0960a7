#pragma once

#include <QObject>

#include <ucontext.h>

#include <functional>
#include <vector>

class QEventLoop;

namespace crm {

/// Runs Qt's event loop on a stack of its own, taking turns with the test on one thread.
///
/// A modal screen or a message box keeps its caller waiting in a nested loop. Because that happens on the other stack,
/// the test simply goes on to its next line, and may look at the widgets while the program stands still.
class EventLoopFiber {
public:
    EventLoopFiber();
    ~EventLoopFiber();

    /// Runs the action in the innermost event loop, and returns when the program has nothing left to do.
    void run(std::function<void()> action);

private:
    struct Stack {
        ucontext_t context{};
        const void* bottom = nullptr;
        std::size_t size = 0;
    };

    static void main();
    void aboutToIdle();
    static void switchStacks(Stack& from, Stack& to, bool forGood = false);

    std::vector<char> memory_;
    Stack test_;
    Stack program_;
    QObject receiver_;
    QEventLoop* loop_ = nullptr;
    int turnsLeft_ = 0;
};

} // namespace crm
