#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The support provider's FTP server as the tests stand it in: 127.0.0.1, a
# named account and anonymous uploads into "upload", the data connections
# throttled when asked (so a transfer can be aborted in the middle), or
# reset by the server at the first bytes of an upload.
# Arguments: root folder, port (0: any free one), user, password, bytes per
# second (0: no limit; -1: reset). Prints "gotowy" and the port it listens on.
import socket
import struct
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, port, user, password, limit = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
authorizer.add_anonymous(root, perm="elrwd")
handler = FTPHandler
handler.authorizer = authorizer
# Data connections take any free port the system gives: a fixed range
# collides with other servers the tests run at the same time.
class ResetDTPHandler(DTPHandler):
    # The connection reset (RST, not a close) as the upload's data comes.
    def handle_read(self):
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.socket.close()
        self.del_channel()

    handle_read_event = handle_read


if limit < 0:
    handler.dtp_handler = ResetDTPHandler
elif limit:
    dtp = ThrottledDTPHandler
    dtp.read_limit = limit
    dtp.write_limit = limit
    handler.dtp_handler = dtp
server = FTPServer(("127.0.0.1", port), handler)
print("gotowy", server.socket.getsockname()[1], flush=True)
server.serve_forever()
