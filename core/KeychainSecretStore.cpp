/*
 * Turns the asynchronous qtkeychain jobs into blocking calls. Read, Write and Remove each build
 * one heap-allocated job and hand it to runJob, which starts it, waits and reduces the outcome to
 * a Status. Callers reach the store through a replaceable pointer that is never null.
 */
#include "core/SecretStore.h"

#include "core/Wait.h"

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString kService = QStringLiteral("Quorvane/Bandwright");

// Runs a keychain job to its end or to the time-out, letting no user input
// through meanwhile. A job that gave up may still answer later: it then
// deletes itself.
template <typename Job, typename Done>
SecretStore::Status runJob(Job* job, int timeoutMs, Done done) {
    // The job must outlive its finished signal, because its error and text are read after the
    // wait.
    job->setAutoDelete(false);
    Wait::Loop wait(Wait::Input::Excluded);
    // Connected before start(), so that even a very quick answer ends the wait.
    wait.wakeOn(job, &QKeychain::Job::finished);
    job->start();
    if (!wait.run(std::chrono::milliseconds(timeoutMs))) {
        job->setAutoDelete(true);
        return SecretStore::Status::Unavailable;
    }
    SecretStore::Status status = SecretStore::Status::Unavailable;
    switch (job->error()) {
    case QKeychain::NoError:
        status = SecretStore::Status::Ok;
        done(job);
        break;
    case QKeychain::EntryNotFound: status = SecretStore::Status::NotFound; break;
    // Every other error, such as a refused access, looks to the caller just like a time-out.
    default: break;
    }
    job->deleteLater();
    return status;
}

}  // namespace

SecretStore::Status KeychainSecretStore::Read(const QString& key, QString* secret) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    // The caller's pointer is used only while runJob is still on the stack, so a late answer
    // cannot write through it.
    return runJob(job, m_timeoutMs, [secret](QKeychain::ReadPasswordJob* j) {
        if (secret) *secret = j->textData();
    });
}

SecretStore::Status KeychainSecretStore::Write(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(secret);
    return runJob(job, m_timeoutMs, [](QKeychain::WritePasswordJob*) {});
}

SecretStore::Status KeychainSecretStore::Remove(const QString& key) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    return runJob(job, m_timeoutMs, [](QKeychain::DeletePasswordJob*) {});
}

namespace {
KeychainSecretStore defaultStore;
SecretStore* currentStore = &defaultStore;
}  // namespace

namespace Platform {
SecretStore& secrets() { return *currentStore; }
void setSecrets(SecretStore* impl) { currentStore = impl ? impl : &defaultStore; }
}  // namespace Platform
