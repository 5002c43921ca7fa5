#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The SMS gateway as the tests stand it in: HTTPS on 127.0.0.1 with the
# test CA's server certificate, the gateway's send, report and balance
# calls answered from a JSON script file read at each request, and every
# request appended to a log file as one JSON line.
# Arguments: certificate, key, script file, log file. Prints "gotowy" and
# the port it listens on.
# Script keys: "user", "password" (the account; anything else gets 401),
# "fail_send_at" (the n-th send, from 1, is refused with 500), "reports"
# (a list of {messageId, group, description}; without messageId each is
# handed out once), "balance".
import base64
import json
import ssl
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

cert, key, script_file, log_file = sys.argv[1:5]
state = {"sent": 0, "handed": set()}


def script():
    try:
        with open(script_file, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, code, body):
        data = json.dumps(body).encode()
        self.send_response(code)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def handle_call(self, method):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode() if length else ""
        auth = self.headers.get("Authorization") or ""
        with open(log_file, "a", encoding="utf-8") as f:
            f.write(json.dumps({"method": method, "path": url.path, "query": query,
                                "authorization": auth, "body": body}) + "\n")
        s = script()
        expected = "Basic " + base64.b64encode(
            (s.get("user", "") + ":" + s.get("password", "")).encode()).decode()
        if auth != expected:
            return self.answer(401, {"requestError": {"serviceException": {"text": "Invalid login details"}}})
        if method == "POST" and url.path == "/sms/2/text/advanced":
            state["sent"] += 1
            if state["sent"] == s.get("fail_send_at", 0):
                return self.answer(500, {"requestError": {"serviceException": {"text": "Brak środków"}}})
            mid = "m%d" % state["sent"]
            return self.answer(200, {"messages": [{"messageId": mid, "status": {
                "groupName": "PENDING", "name": "PENDING_ENROUTE", "description": "Wysłana do operatora"}}]})
        if method == "GET" and url.path == "/sms/1/reports":
            results = []
            for r in s.get("reports", []):
                if "messageId" in query:
                    if r["messageId"] != query["messageId"]:
                        continue
                elif r["messageId"] in state["handed"]:
                    continue
                else:
                    state["handed"].add(r["messageId"])
                results.append({"messageId": r["messageId"], "status": {
                    "groupName": r["group"], "description": r["description"]}})
            return self.answer(200, {"results": results})
        if method == "GET" and url.path == "/account/1/balance":
            return self.answer(200, {"balance": s.get("balance", 0), "currency": "PLN"})
        return self.answer(404, {})

    def do_GET(self):
        self.handle_call("GET")

    def do_POST(self):
        self.handle_call("POST")


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("gotowy", server.server_address[1], flush=True)
server.serve_forever()
