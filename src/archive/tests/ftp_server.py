#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The support provider's FTP server as the tests stand it in: 127.0.0.1, a
# named account and anonymous uploads into "upload", the data connections
# throttled when asked (so a transfer can be aborted in the middle).
# Arguments: root folder, port, user, password, bytes per second (0: no limit).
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
handler.passive_ports = range(40000, 60000)
if limit:
    dtp = ThrottledDTPHandler
    dtp.read_limit = limit
    dtp.write_limit = limit
    handler.dtp_handler = dtp
server = FTPServer(("127.0.0.1", port), handler)
print("gotowy", flush=True)
server.serve_forever()
