#pragma once
// The desktop keychain, behind an interface so that tests use a fake.

#include <QString>

class SecretStore {
public:
    enum class Status { Ok, NotFound, Unavailable };
    virtual ~SecretStore() = default;
    virtual Status Read(const QString& key, QString* secret) = 0;
    virtual Status Write(const QString& key, const QString& secret) = 0;
    virtual Status Remove(const QString& key) = 0;
};

// The Secret Service through qtkeychain, service "Quorvane/Bandwright". A
// request that gets no answer within the time-out counts as unavailable.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(int timeoutMs = 5000) : m_timeoutMs(timeoutMs) {}
    Status Read(const QString& key, QString* secret) override;
    Status Write(const QString& key, const QString& secret) override;
    Status Remove(const QString& key) override;

private:
    int m_timeoutMs;
};

namespace Platform {
SecretStore& secrets();
// nullptr restores the keychain.
void setSecrets(SecretStore* impl);
}  // namespace Platform
