#pragma once

#include "registry/RegistryBackend.h"

#include <QDateTime>
#include <memory>
#include <optional>

namespace zac {

// The moment the program last knew the time: written when it exits and just before the machine
// sleeps, cleared when it starts and when the machine wakes, never touched while the program
// merely runs. At start-up it says how long the program was away; after a crash there is none.
class LastRunRecord
{
public:
    static const QString valueName;

    // Without a store (nullptr) nothing is kept.
    explicit LastRunRecord(std::shared_ptr<RegistryBackend> store);

    // The moment recorded, as UTC; nothing when none was ever written or it cannot be read.
    std::optional<QDateTime> read() const;
    // Records a moment; false when the store refused.
    bool write(const QDateTime &moment) const;
    // Forgets the moment: the program runs now, and a crash must not leave a time behind.
    bool clear() const;

private:
    std::shared_ptr<RegistryBackend> m_store;
};

} // namespace zac
