/*
 * Lets a test and Qt's event loop take turns on one thread by swapping stacks. To run an action,
 * the test posts it and switches to the loop's stack; when the loop has been about to block often
 * enough, it switches back. The application must exist first, since the constructor needs its
 * event dispatcher.
 */
#include "support/screens/event_loop_fiber.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace crm {

namespace {

constexpr std::size_t stackSize = 4 << 20;
/// Enough turns of the loop for what an action posted, and what that posted, to have run.
constexpr int turnsToSettle = 3;

// Hands the object to main, which makecontext starts without arguments.
EventLoopFiber* starting = nullptr;

void arrived([[maybe_unused]] void* fakeStack, [[maybe_unused]] const void** bottomLeft,
             [[maybe_unused]] std::size_t* sizeLeft)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(fakeStack, bottomLeft, sizeLeft);
#endif
}

} // namespace

EventLoopFiber::EventLoopFiber() : memory_(stackSize)
{
    getcontext(&program_.context);
    program_.bottom = program_.context.uc_stack.ss_sp = memory_.data();
    program_.size = program_.context.uc_stack.ss_size = memory_.size();
    makecontext(&program_.context, &EventLoopFiber::main, 0);
    // Or else the address sanitizer would wipe what it knows of this stack at every switch.
    program_.context.uc_stack = {};
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &receiver_,
                     [this] { aboutToIdle(); });
    starting = this;
    // An empty action starts the loop, so that loop_ is set before anyone uses it.
    run([] {});
}

EventLoopFiber::~EventLoopFiber()
{
    run([this] { loop_->quit(); });
}

void EventLoopFiber::main()
{
    EventLoopFiber& fiber = *starting;
    // The first arrival has no saved state to restore, but it tells where the test's stack lies.
    arrived(nullptr, &fiber.test_.bottom, &fiber.test_.size);
    {
        QEventLoop loop;
        fiber.loop_ = &loop;
        loop.exec();
    }
    fiber.turnsLeft_ = 0;
    switchStacks(fiber.program_, fiber.test_, true);
}

void EventLoopFiber::run(std::function<void()> action)
{
    const auto start = [this, action = std::move(action)] {
        // Counting starts when the action is delivered, so earlier turns do not use up the count.
        turnsLeft_ = turnsToSettle;
        action();
    };
    QMetaObject::invokeMethod(&receiver_, start, Qt::QueuedConnection);
    switchStacks(test_, program_);
}

void EventLoopFiber::aboutToIdle()
{
    // The count goes 3, 2, 1, and the switch comes as it reaches 0.
    if (turnsLeft_ > 0 && --turnsLeft_ == 0)
        switchStacks(program_, test_);
    // Keeps the loop from blocking, so that another turn comes to be counted.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void EventLoopFiber::switchStacks(Stack& from, Stack& to, [[maybe_unused]] bool forGood)
{
    void* fakeStack = nullptr;
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(forGood ? nullptr : &fakeStack, to.bottom, to.size);
#endif
    swapcontext(&from.context, &to.context);
    // This runs only once something has switched back to the stack that was left.
    arrived(fakeStack, nullptr, nullptr);
}

} // namespace crm
