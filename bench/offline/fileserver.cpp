// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal loopback HTTP/1.1 file server for the download benchmark: answers every GET with the
// one file given, with Content-Length, using sendfile so that it costs next to nothing itself.
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <string>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// Handles one client at a time and runs until it is killed. It binds a free loopback port picked
// by the system and prints the number, the only line on stdout, so that a caller can read it. The
// request is read up to the blank line but not looked at, so the path makes no difference.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const int srv = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(srv, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(srv, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(srv, 8) != 0) {
        std::perror("listen");
        return 1;
    }
    socklen_t len = sizeof addr;
    getsockname(srv, reinterpret_cast<sockaddr*>(&addr), &len);
    std::printf("%d\n", ntohs(addr.sin_port));
    // A piped stdout is buffered and the loop below does not end, so without this the port would
    // not reach the reader.
    std::fflush(stdout);
    for (;;) {
        const int c = accept(srv, nullptr, nullptr);
        if (c < 0)
            continue;
        std::string req;
        char buf[4096];
        while (req.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0)
                break;
            req.append(buf, size_t(n));
        }
        const int fd = open(argv[1], O_RDONLY);
        struct stat st {};
        fstat(fd, &st);
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
            std::to_string(st.st_size) + "\r\nConnection: close\r\n\r\n";
        if (write(c, head.data(), head.size()) == ssize_t(head.size())) {
            off_t off = 0;
            // sendfile() may send less than asked; it moves off forward, and the loop asks for the
            // rest.
            while (off < st.st_size)
                if (sendfile(c, fd, &off, size_t(st.st_size - off)) <= 0)
                    break;
        }
        close(fd);
        // Ends the sending side, then reads until the client closes: closing with unread input
        // could reset the connection and lose the tail of the file.
        shutdown(c, SHUT_WR);
        while (read(c, buf, sizeof buf) > 0) {
        }
        close(c);
    }
}
