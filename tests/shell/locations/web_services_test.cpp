/*
 * Checks how web service locations are read from "location.xml" and copied into an HttpClient. The
 * fixture writes the file into a scratch folder and drops the cached collection, after which the
 * first lookup loads it and later lookups answer from memory. Lookup errors are held in module
 * state, which the next lookup replaces. The last test joins the pieces: it loads a location,
 * fills a client, attaches an XML document and posts it to a local TCP server.
 */
#include "platform/http/http_client.h"
#include "platform/xml/xml_writer.h"
#include "shell/locations/web_services.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <future>

namespace crm {

namespace {

using testing::HasSubstr;

class Locations : public testing::Test {
protected:
    void useFile(const QByteArray& content)
    {
        folder.write("location.xml", content);
        // The collection outlives a change on disk, so without this reset a second call within one
        // test would still get answers from the earlier file.
        vl_collocations.reset();
    }

    void useLocations(const QByteArray& locations) { useFile("<VLLocations>" + locations + "</VLLocations>"); }

    static QByteArray location(const QByteArray& name, const QByteArray& values)
    {
        // The values are pasted in as raw markup, which lets a test pass nested, unclosed or oddly
        // cased tags.
        return "<VLLocation name='" + name + "'><Common>" + values + "</Common></VLLocation>";
    }

    ScratchFolder folder;
};

/// Accepts one request that ends in `ending`, answers it and gives its text.
std::string serveOnce(QTcpServer& server, const QByteArray& ending)
{
    // The waits block for up to ten seconds and need no event loop; if nobody connects, the caller
    // gets an empty text and its matchers fail.
    if (!server.waitForNewConnection(10'000))
        return {};
    // The server owns this socket, so nothing is deleted here.
    QTcpSocket& socket = *server.nextPendingConnection();
    QByteArray request;
    // A request may arrive in several pieces, so one read is not enough: the loop stops at the
    // expected ending, or when ten seconds pass without data.
    while (!request.endsWith(ending) && socket.waitForReadyRead(10'000))
        request += socket.readAll();
    socket.write("HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok");
    // Without an event loop, the answer would stay in the socket's buffer unless this call pushes
    // it out.
    socket.waitForBytesWritten();
    return request.toStdString();
}

} // namespace

TEST_F(Locations, ValuesInsideSectionsFillTheDefaultsAndLaterOnesWin)
{
    // A value counts when it lies exactly one section deep, whatever the section is called:
    // "nested" is too deep and "outside" too shallow, so the host keeps its default. Names match
    // without regard to case or trailing blanks, so both elements feed one location, which keeps
    // the first spelling. The later port wins, read as 8080 from " 8080 tcp", while "soon" gives
    // 0.
    useLocations(location("Sales", "<Port>1</Port><Timeout>soon</Timeout><Other><Host>nested</Host></Other>"
                                   "<authentication><authenticationuser>x</authenticationuser></authentication>") +
                 "<VLLocation name='SALES'><Host>outside</Host><Any><PORT> 8080 tcp</PORT></Any></VLLocation>");
    const VLLocation sales = *VlGetLocation("sales  ");
    EXPECT_EQ(sales.locname, "Sales");
    EXPECT_EQ(sales.host, "localhost");
    EXPECT_EQ(sales.port, 8080);
    EXPECT_EQ(sales.baseurl, "/");
    EXPECT_EQ(sales.timeout, 0);
    EXPECT_EQ(sales.authenticationuser, "");
}

TEST_F(Locations, AnUnknownNameIsAnErrorUntilTheNextRequestAndTheFileIsReadOnce)
{
    useLocations(location("Sales", ""));
    VlGetLocation("Sales");
    // There is no reset after this write, so "Later" is on disk but absent from the loaded
    // collection.
    folder.write("location.xml", "<VLLocations>" + location("Later", "") + "</VLLocations>");

    HttpClient client;
    client.Port = 7;
    AssignLocationProperties("Later", client);
    EXPECT_EQ(client.Port, 7);
    EXPECT_EQ(VlGetLocation("Later")->host, "");
    EXPECT_EQ(GetSoapErr(), -20007);
    EXPECT_EQ(GetSoapErrMsg(), "Invalid location name.");
    // A successful lookup clears the error that the failed one left behind.
    VlGetLocation("Sales");
    EXPECT_EQ(GetSoapErr(), 0);
    EXPECT_EQ(GetSoapErrMsg(), "");
}

TEST_F(Locations, AFileCutAnywhereKeepsOnlyWholeValues)
{
    const QByteArray whole = "<VLLocations>" + location("A", "<Port>8080</Port><Authentication></Authentication>");
    for (qsizetype length = 0; length <= whole.size(); ++length) {
        useFile(whole.first(length));
        // The port is taken once its closing tag is present. Before that, a finished start tag
        // (the first "'>") is enough for the location to exist with the default port 80; any
        // shorter piece gives an unknown location with port 0.
        const int expected = whole.first(length).contains("</Port>") ? 8080
                             : whole.first(length).contains("'>")    ? 80
                                                                     : 0;
        EXPECT_EQ(VlGetLocation("A")->port, expected) << length;
    }
}

TEST_F(Locations, AHostileFileOpensNothingElseAndEnds)
{
    folder.write("secret.txt", "secret");
    const QByteArray body = "<VLLocations>" + location("A", "<Host>&e;</Host>") + "</VLLocations>";
    // The first entity points to the file written above, the second refers to itself twice and
    // would grow without end if expanded. The host must stay empty for both.
    for (const QByteArray entity : {"SYSTEM 'secret.txt'", "'&e;&e;'"}) {
        useFile("<!DOCTYPE VLLocations [<!ENTITY e " + entity + ">]>" + body);
        EXPECT_EQ(VlGetLocation("A")->host, "");
    }
    // The deep nesting must neither exhaust the stack nor lose the port that was read before it.
    useLocations(location("A", "<Port>1</Port>" + QByteArray("<a>").repeated(200'000)));
    EXPECT_EQ(VlGetLocation("A")->port, 1);
}

TEST_F(Locations, ALocationTakesOverItsGroupsProperties)
{
    useLocations(location("A", "<Host>own</Host>") + location("Group", "<Host>shared</Host>"));
    // The returned pointer leads to the stored location, so the change is seen by the next lookup,
    // which is where the group is applied. A missing group leaves the location's own values in
    // place and sets no error.
    VlGetLocation("A")->grouplocation = "Missing";
    EXPECT_EQ(VlGetLocation("A")->host, "own");
    EXPECT_EQ(GetSoapErr(), 0);
    VlGetLocation("A")->grouplocation = "Group";
    EXPECT_EQ(VlGetLocation("A")->host, "shared");
    EXPECT_EQ(VlGetLocation("A")->locname, "A");
}

TEST_F(Locations, TheClientKeepsWhatTheLocationLeavesOut)
{
    // An empty host and a negative port count as left out, so the client's own values stay. A
    // realm without a user gives no credentials.
    useLocations(location("A", "<Host/><Port>-1</Port><Secure>1</Secure><ProxyServerHost>proxy</ProxyServerHost>"
                               "<Authentication><AuthenticationRealm>r</AuthenticationRealm></Authentication>"
                               "<Proxyauthentication><ProxyAuthenticationMethod>1</ProxyAuthenticationMethod>"
                               "<ProxyAuthenticationUser>ana</ProxyAuthenticationUser>"
                               "<ProxyAuthenticationPassword>pw</ProxyAuthenticationPassword></Proxyauthentication>"));
    HttpClient client;
    client.Host = "kept";
    client.Port = 7;
    AssignLocationProperties("A", client);
    EXPECT_EQ(client.Host, "kept");
    EXPECT_EQ(client.Port, 7);
    EXPECT_EQ(client.Secure, 1);
    EXPECT_EQ(client.ProxyServerHost, "proxy");
    EXPECT_FALSE(client.authentication());
    EXPECT_EQ(client.proxyAuthentication(), (HttpClient::Credentials{.method = 1, .user = "ana", .password = "pw"}));
}

TEST_F(Locations, ADocumentReachesTheServiceWithTheFilesCredentials)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The system picks the port in listen(), so the file can be written only after the server is
    // listening.
    useLocations(location("A", "<Host>127.0.0.1</Host><Port>" + QByteArray::number(server.serverPort()) +
                                   "</Port><BaseURL>/ws</BaseURL><Timeout>20</Timeout><Authentication>"
                                   "<AuthenticationUser>ana</AuthenticationUser>"
                                   "<AuthenticationPassword>pw</AuthenticationPassword></Authentication>"));
    HttpClient client;
    AssignLocationProperties("A", client);
    VLXMLWriter writer;
    writer.Open("");
    writer.WriteElement("Order", "año");
    LoadAndCloseXML(client, writer);

    // Execute blocks until the answer arrives, so it runs on a second thread while this one, which
    // owns the server, accepts and replies.
    auto call = std::async(std::launch::async, [&] { return client.Execute("new order"); });
    EXPECT_THAT(serveOnce(server, "</Order>\n"), AllOf(HasSubstr("POST /ws/new%20order "), HasSubstr("Basic YW5hOnB3"),
                                                       HasSubstr("<Order>año</Order>")));
    const HttpClient::Response response = call.get();
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "ok");

    // With the port closed, a failed connection comes back as error text in the response, not as
    // an exception.
    server.close();
    EXPECT_NE(client.Execute("").error, "");
}

} // namespace crm
