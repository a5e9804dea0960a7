#pragma once

#include <QCoreApplication>

#include <memory>

namespace crm {

/// The one instance of a service: made on first use, and destroyed while its windows and connections can still close.
template <class Service>
Service& sharedService()
{
    static std::unique_ptr<Service> instance;
    if (!instance) {
        instance = std::make_unique<Service>();
        qAddPostRoutine([] { instance.reset(); });
    }
    return *instance;
}

} // namespace crm
