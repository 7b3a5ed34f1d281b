#include "core/SecretStore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString kService = QStringLiteral("Quorvane/Bandwright");

// Runs a keychain job to its end or to the time-out, letting no user input
// through meanwhile.
SecretStore::Status runJob(QKeychain::Job* job, int timeoutMs) {
    job->setAutoDelete(false);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    job->start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) return SecretStore::Status::Unavailable;
    switch (job->error()) {
    case QKeychain::NoError: return SecretStore::Status::Ok;
    case QKeychain::EntryNotFound: return SecretStore::Status::NotFound;
    default: return SecretStore::Status::Unavailable;
    }
}

void release(QKeychain::Job* job) {
    // Deleting a job whose D-Bus call is still pending is safe in qtkeychain;
    // deleteLater keeps it alive until control returns to the event loop.
    job->deleteLater();
}

}  // namespace

SecretStore::Status KeychainSecretStore::Read(const QString& key, QString* secret) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    const Status s = runJob(job, m_timeoutMs);
    if (s == Status::Ok && secret) *secret = job->textData();
    release(job);
    return s;
}

SecretStore::Status KeychainSecretStore::Write(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(secret);
    const Status s = runJob(job, m_timeoutMs);
    release(job);
    return s;
}

SecretStore::Status KeychainSecretStore::Remove(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    const Status s = runJob(job, m_timeoutMs);
    release(job);
    return s;
}

namespace {
KeychainSecretStore defaultStore;
SecretStore* currentStore = &defaultStore;
}  // namespace

namespace Platform {
SecretStore& secrets() { return *currentStore; }
void setSecrets(SecretStore* impl) { currentStore = impl ? impl : &defaultStore; }
}  // namespace Platform
