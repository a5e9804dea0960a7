#include "framework/utilities/registry_keys.h"

#include "shell/messages.h"

namespace crm {

std::optional<RegistryPath> SplitKey(const QString& keyPath)
{
    using enum RegistryRoot;
    const QStringList parts = keyPath.trimmed().split(u'\\');
    for (const RegistryRoot root : {ClassesRoot, CurrentUser, LocalMachine, Users}) {
        if (parts.size() > 2 && parts.first().toUpper() == registryRootName(root))
            return RegistryPath{root, parts.mid(1, parts.size() - 2).join(u'\\'), parts.last()};
    }
    vl_errmw("VLGetReg - Invalid registry key");
    return {};
}

QString ReadRegKey(const QString& keyPath)
{
    const auto path = SplitKey(keyPath);
    return path ? readRegistryText(*path) : QString();
}

int WriteRegKey(const QString& keyPath, const QString& value)
{
    const auto path = SplitKey(keyPath);
    return path && writeRegistryText(*path, value) ? 1 : 0;
}

QString VlGetReg(const QString& keyPath)
{
    return VlTrimEOS(ReadRegKey(keyPath));
}

int VlSetReg(const QString& keyPath, const QString& value)
{
    return WriteRegKey(keyPath, withoutTrailingBlanks(value));
}

QString VlTrimEOS(const QString& text)
{
    const qsizetype end = text.indexOf(QChar::Null);
    return end < 0 ? withoutTrailingBlanks(text) : text.first(end);
}

} // namespace crm
