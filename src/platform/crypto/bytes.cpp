#include "platform/crypto/bytes.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace crm {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(bytesOut(bytes), count) != 1)
        throw std::runtime_error("The system's random number generator failed.");
    return bytes;
}

} // namespace crm
