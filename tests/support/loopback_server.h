/*
 * Serves canned HTTP replies from one background thread, one connection at a time, so a client
 * that is kept waiting also holds up those behind it. The constructor listens before it starts the
 * thread, and the address is ready when it returns.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace device {

/// A web server on this machine with a fixed reply for each path. Any other path is left waiting.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::map<std::string, std::string> repliesByPath) : replies(std::move(repliesByPath)) {
    // HTTP clients that honour this variable then connect directly, even where a proxy is
    // configured.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in own{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof own;
    auto* general = reinterpret_cast<sockaddr*>(&own);
    if (bind(listening, general, size) != 0 || listen(listening, 8) != 0 ||
        getsockname(listening, general, &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    // Port 0 was bound, so the system chose a free one, which getsockname has written back into
    // own.
    address = fmt::format("http://127.0.0.1:{}", ntohs(own.sin_port));
    thread = std::thread([this] { Serve(); });
  }

  ~LoopbackServer() {
    // On Linux this wakes the blocked accept with an error, which ends Serve. The descriptor is
    // closed only after the join, while nobody uses it any more.
    shutdown(listening, SHUT_RDWR);
    thread.join();
    close(listening);
  }

  /// It gives no length, so that only counting can tell when the body is too large.
  static std::string Reply(const std::string& body, std::string_view statusAndHeaders = "200 OK") {
    return fmt::format("HTTP/1.0 {}\r\n\r\n{}", statusAndHeaders, body);
  }

  std::string address;

 private:
  void Serve() {
    for (int client; (client = accept(listening, nullptr, nullptr)) >= 0; close(client)) {
      std::string request(4096, '\0');
      if (recv(client, request.data(), request.size(), 0) <= 0) continue;
      const std::size_t path = request.find(' ') + 1;
      // For "GET /a HTTP/1.1" path is 4 and the next space is at 6, so the key is "/a".
      const auto reply = replies.find(request.substr(path, request.find(' ', path) - path));
      if (reply == replies.end()) {
        // This blocks until the client sends more or hangs up, so a waiting client must give up
        // before the destructor can join.
        recv(client, request.data(), request.size(), 0);
      } else {
        send(client, reply->second.data(), reply->second.size(), MSG_NOSIGNAL);
      }
    }
  }

  std::map<std::string, std::string> replies;
  int listening = socket(AF_INET, SOCK_STREAM, 0);
  std::thread thread;
};

}  // namespace device
