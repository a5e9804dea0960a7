"""A loopback SMTP server for the mail tests: smtp_server.py PORT [CERTIFICATE KEY].

With a certificate it demands TLS and the login ana/secreto. Each message goes into the maildir "mail", and what
Python's own mail library makes of the last one into "delivered.json".
"""

import email.policy
import json
import mailbox
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nadie@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        summary = {name: str(value) for name, value in message.items()}
        summary["recipients"] = " ".join(envelope.rcpt_tos)
        summary["text"] = message.get_body().get_content()
        for part in message.iter_attachments():
            summary[part.get_filename()] = part.get_payload(decode=True).hex()
        with open("delivered.json", "w") as file:
            json.dump(summary, file)
        mailbox.Maildir("mail").add(envelope.content)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=(login.login, login.password) == (b"ana", b"secreto"), handled=False)


options = {}
if len(sys.argv) > 2:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(*sys.argv[2:4])
    options = dict(tls_context=context, require_starttls=True, auth_required=True, authenticator=authenticate)

Controller(Handler(), hostname="127.0.0.1", port=int(sys.argv[1]), ready_timeout=60, **options).start()
sys.stdin.read()
