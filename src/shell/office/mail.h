#pragma once

#include <QDateTime>
#include <QStringList>

// Mail. Every operation returns 0 or an `OfficeError`, unless it says otherwise. A server is "host" or "host:port".

namespace crm {

/// "I" for SMTP and POP3, which logging in to either also chooses. In mode "M", MAPI, everything fails.
int vlMMode(const QString& mode);

int vlMLoginSMTP(const QString& server, const QString& senderName, const QString& senderAddress,
                 const QString& user = {}, const QString& password = {}, int timeoutSeconds = 30);
/// `newOnly` leaves out the messages that this run has already received. With `deleteReceived` each message that is
/// received leaves the server at logout.
int vlMLoginPOP3(const QString& server, const QString& user, const QString& password, bool newOnly = true,
                 bool deleteReceived = true, int timeoutSeconds = 30);
int vlMLogout();

/// A message to send. Addresses are separated by semicolons or commas, and attached files by semicolons.
struct MailToSend {
    QString to;
    QString copy;
    QString blindCopy;
    QString subject;
    QString text;
    QString attachments;
};

/// Any login mode but -1 sends through MAPI, and 0 also logs in before and out after.
int vlMSend(const MailToSend& mail, int loginMode = -1, int windowFlag = -1, const QString& loginName = {});

/// A message that was received.
struct ReceivedMail {
    QString sender;
    QString to;
    QString copy;
    QString subject;
    QString text;
    /// Where its files were saved.
    QStringList attachments;
    QDateTime sent;
    QDateTime received;
};

/// Takes the oldest message that is waiting.
int vlMReceive(ReceivedMail& mail);
/// How many are waiting.
int vlMCount(int& count);

/// How received addresses read: 0 name and address, 1 the address, 2 the name.
int vlMAddressFormat(int format);
/// The folder for received files. Without one they go to "attachments" in the user's data folder.
int vlMAttachDir(const QString& folder);
int vlMDspMsg(bool display);

int vlMError(int& error);
/// 1 when the last operation succeeded, else 0.
int vlMErrorLegacy();

/// These need MAPI and fail, except for switching the edit window off.
int vlMLoginMAPI(const QString& profile = {}, bool skipRead = true, bool markAsRead = true);
int vlMChangeFolder(const QString& folder = {}, bool skipRead = true, bool markAsRead = true);
int vlMEditWindow(int show);
/// The older MAPI login and logout, which answer as `vlMErrorLegacy` does.
int vlMLgin(const QString& loginName);
int vlMLgout();

} // namespace crm
