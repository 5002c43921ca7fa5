#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The support provider's FTP server as the tests stand it in: 127.0.0.1, a
# named account and anonymous uploads into "upload", the data connections
# throttled when asked (so a transfer can be aborted in the middle).
# Arguments: root folder, port (0: any free one), user, password, bytes per
# second (0: no limit). Prints "gotowy" and the port it listens on.
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

root, port, user, password, limit = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmw")
authorizer.add_anonymous(root, perm="elrwd")
handler = FTPHandler
handler.authorizer = authorizer
# Data connections take any free port the system gives: a fixed range
# collides with other servers the tests run at the same time.
if limit:
    dtp = ThrottledDTPHandler
    dtp.read_limit = limit
    dtp.write_limit = limit
    handler.dtp_handler = dtp
server = FTPServer(("127.0.0.1", port), handler)
print("gotowy", server.socket.getsockname()[1], flush=True)
server.serve_forever()
