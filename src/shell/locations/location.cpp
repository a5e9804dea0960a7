#include "shell/locations/location.h"

#include "platform/value.h"

namespace crm {

namespace {

QString comparable(const QString& key)
{
    return withoutTrailingBlanks(key).toCaseFolded();
}

} // namespace

void VLCollection::Add(const std::shared_ptr<VLLocation>& location, const QString& key)
{
    if (!Item(key))
        locations_.insert(comparable(key), location);
}

std::shared_ptr<VLLocation> VLCollection::Item(const QString& key) const
{
    return locations_.value(comparable(key));
}

} // namespace crm
