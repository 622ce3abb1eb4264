#include "platform/HttpFetch.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

namespace {

constexpr int kMaxRedirects = 5;

class Words {
    Q_DECLARE_TR_FUNCTIONS(HttpFetch)

public:
    static QString TooLarge() { return tr("the answer is too large to be a calendar"); }
    static QString TimedOut() { return tr("the server did not answer in time"); }
    static QString Status(int code, const QString& reason)
    {
        return tr("the server answered %1 %2").arg(code).arg(reason).trimmed();
    }
};

// Lives on the worker thread with its network access manager.
class Transfer : public QObject {
    Q_OBJECT
public:
    Transfer(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes)
        : m_url(url), m_timeout(timeout), m_maxBytes(maxBytes)
    {
    }

    void Run()
    {
        m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(m_url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(kMaxRedirects);
        request.setTransferTimeout(static_cast<int>(m_timeout.count()));
        QNetworkReply* reply = m_network->get(request);
        connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received) {
            if (received > m_maxBytes) {
                m_tooLarge = true;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { Answer(reply); });
    }

Q_SIGNALS:
    void Done(const QByteArray& body, const QString& error);

private:
    void Answer(QNetworkReply* reply)
    {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_tooLarge)
            Q_EMIT Done(QByteArray(), Words::TooLarge());
        else if (reply->error() == QNetworkReply::OperationCanceledError)
            Q_EMIT Done(QByteArray(), Words::TimedOut());
        else if (status >= 300 || (reply->error() != QNetworkReply::NoError && status != 0))
            Q_EMIT Done(QByteArray(),
                        Words::Status(
                            status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        else if (reply->error() != QNetworkReply::NoError)
            Q_EMIT Done(QByteArray(), reply->errorString());
        else
            Q_EMIT Done(reply->read(m_maxBytes + 1), QString());
    }

    QUrl m_url;
    std::chrono::milliseconds m_timeout;
    qint64 m_maxBytes;
    QNetworkAccessManager* m_network = nullptr;
    bool m_tooLarge = false;
};

} // namespace

HttpFetch::HttpFetch(const QUrl& url, std::chrono::milliseconds timeout, qint64 maxBytes, QObject* parent)
    : QObject(parent), m_url(url), m_timeout(timeout), m_maxBytes(maxBytes)
{
}

HttpFetch::~HttpFetch()
{
    if (m_thread != nullptr) {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

void HttpFetch::Start()
{
    if (m_thread != nullptr)
        return;
    m_thread = new QThread;
    auto* transfer = new Transfer(m_url, m_timeout, m_maxBytes);
    transfer->moveToThread(m_thread);
    connect(m_thread, &QThread::started, transfer, &Transfer::Run);
    connect(m_thread, &QThread::finished, transfer, &QObject::deleteLater);
    // Queued to this object's thread; the worker ends once the answer is out.
    connect(transfer, &Transfer::Done, this, [this](const QByteArray& body, const QString& error) {
        m_thread->quit();
        Q_EMIT Finished(body, error);
    });
    m_thread->start();
}

#include "HttpFetch.moc"
