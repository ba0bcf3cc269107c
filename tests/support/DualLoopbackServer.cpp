/*
 * Puts one listening port in front of two servers, one plain and one with TLS, and relays each
 * connection to one of them. An accepting thread starts a relay thread for each client; the relay
 * looks at the first byte, connects to the matching side and copies bytes both ways until either
 * end closes. An eventfd, written by the destructor, ends the waits of all these threads.
 */
#include "support/DualLoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace {

/// A TLS connection begins with a record of this type, the client's greeting.
constexpr unsigned char TLS_HANDSHAKE = 0x16;
// Counted from the moment the certificate is made, which is during the server's construction.
constexpr long VALIDITY_SECONDS = 3600;
// The most that one call of `pass` moves; 40000 waiting bytes take at least three calls.
constexpr std::size_t RELAY_BYTES = 16384;

// Hands the result back, so that a call can be wrapped in place, even in a member initializer.
int checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// The port of the loopback interface that `listener` was given.
int listenOnLoopback(int listener) {
    // Port 0 lets the system choose a free port, which `getsockname` reads back after the binding.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    checked(bind(listener, reinterpret_cast<sockaddr*>(&address), size), "bind");
    checked(listen(listener, SOMAXCONN), "listen");
    checked(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

/// Passes on what `from` has to give, if anything; false once either end is closed.
bool pass(const pollfd& from, int to) {
    // A hang-up or an error sets `revents` too, even unrequested; `recv` then gives 0 or -1, and
    // the relay ends.
    if (from.revents == 0) {
        return true;
    }
    std::array<char, RELAY_BYTES> bytes{};
    const ssize_t size = recv(from.fd, bytes.data(), bytes.size(), 0);
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed would raise SIGPIPE
    // and by default end the whole test process.
    return size > 0 && send(to, bytes.data(), size, MSG_NOSIGNAL) == size;
}

std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> makeKey() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    if (!key) {
        throw std::runtime_error("Cannot make a key");
    }
    return key;
}

/// A certificate of `key` for 127.0.0.1, signed by itself.
std::unique_ptr<X509, decltype(&X509_free)> makeCertificate(EVP_PKEY* key) {
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), 0);
    X509_gmtime_adj(X509_getm_notAfter(made), VALIDITY_SECONDS);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, so a client can take this certificate as its own authority.
    X509_set_issuer_name(made, name);
    X509_set_pubkey(made, key);
    X509V3_CTX context{};
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // A client checks the address it asked against these names, not against the common name.
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> names(
        X509V3_EXT_nconf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1"),
        X509_EXTENSION_free);
    // Signing comes last, because the signature covers the fields and extensions set before it.
    if (!names || X509_add_ext(made, names.get(), -1) != 1 ||
        X509_sign(made, key, EVP_sha256()) == 0) {
        throw std::runtime_error("Cannot make a certificate");
    }
    return certificate;
}

/// An https server of a fresh key, whose certificate is written to `authority`.
std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& authority) {
    const auto key = makeKey();
    const auto certificate = makeCertificate(key.get());
    // The file is closed, and thereby flushed, when this function returns, so it is complete
    // before a client can ask for its path.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(authority.c_str(), "w"),
                                                         BIO_free);
    if (!file || PEM_write_bio_X509(file.get(), certificate.get()) != 1) {
        throw std::runtime_error("Cannot write the certificate");
    }
    // The server holds the key and the certificate on its own.
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) {
        throw std::runtime_error("Cannot serve https");
    }
    return server;
}

} // namespace

// Members are initialized in the order of their declaration: the folder before the path in it, the
// path before the secure server that writes there. The accepting thread starts in the body, once
// all that it uses exists.
DualLoopbackServer::DualLoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
    : _authority(_folder.path() / "authority.pem"), _plain(addRoutes),
      _secure(makeSecureServer(_authority), addRoutes),
      _listener(checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")),
      _stopped(checked(eventfd(0, EFD_CLOEXEC), "eventfd")),
      _port(listenOnLoopback(_listener.number())) {
    _accepting = std::jthread([this] { acceptAll(); });
}

DualLoopbackServer::~DualLoopbackServer() {
    // Every wait of the relays watches this, and it stays readable.
    eventfd_write(_stopped.number(), 1);
    // Joined before the list is cleared, since this thread is the one that adds relays. Clearing
    // then joins each relay while the servers and descriptors are still there.
    _accepting.join();
    _relays.clear();
}

std::string DualLoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::string DualLoopbackServer::secureUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_port) + path;
}

DualLoopbackServer::Descriptor::~Descriptor() {
    if (_number >= 0) {
        close(_number);
    }
}

void DualLoopbackServer::acceptAll() {
    while (readable(_listener.number())) {
        // A failed accept, as when the client has already gone, only leads back to the wait.
        const int client = accept4(_listener.number(), nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            // The temporary owns the client's descriptor for the whole relay and closes it
            // whichever way `relay` returns.
            _relays.emplace_back([this, client] { relay(Descriptor(client)); });
        }
    }
}

void DualLoopbackServer::relay(const Descriptor& client) const {
    unsigned char first = 0;
    // MSG_PEEK leaves the byte in the socket, so the chosen server still receives the greeting
    // from its start. This relies on the client speaking first, as it does in both HTTP and TLS.
    if (!readable(client.number()) || recv(client.number(), &first, 1, MSG_PEEK) != 1) {
        return;
    }
    const Descriptor side(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = loopback(first == TLS_HANDSHAKE ? _secure.port() : _plain.port());
    if (connect(side.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return;
    }
    std::array<pollfd, 3> waits{
        {{client.number(), POLLIN, 0}, {side.number(), POLLIN, 0}, {_stopped.number(), POLLIN, 0}}};
    // The wait has no timeout; data, a closed end or the stop wakes it, and the stop is looked at
    // before anything is copied.
    while (poll(waits.data(), waits.size(), -1) > 0 && waits[2].revents == 0) {
        if (!pass(waits[0], side.number()) || !pass(waits[1], client.number())) {
            return;
        }
    }
}

bool DualLoopbackServer::readable(int descriptor) const {
    std::array<pollfd, 2> waits{{{descriptor, POLLIN, 0}, {_stopped.number(), POLLIN, 0}}};
    // The stop wins even when `descriptor` is readable at the same time.
    return poll(waits.data(), waits.size(), -1) > 0 && waits[1].revents == 0;
}
