// Commands and answers on the local socket: any bytes decode without a crash, and a call that
// decodes encodes to one that decodes the same.
#include "FuzzCheck.h"
#include "remote/SocketCommands.h"

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SocketCommands::Call call = SocketCommands::decodeCall(bytes);
    if (!call.method.isEmpty()) {
        const SocketCommands::Call again = SocketCommands::decodeCall(SocketCommands::encodeCall(call));
        fuzz::expectEqual("a call's method encoded and decoded", again.method, call.method);
        fuzz::expect("a call's arguments encoded and decoded", again.arguments.size() == call.arguments.size());
    }
    const ServiceReply reply = SocketCommands::decodeReply(bytes);
    const ServiceReply back = SocketCommands::decodeReply(SocketCommands::encodeReply(reply));
    fuzz::expect("an answer's status encoded and decoded", back.status == reply.status);
    fuzz::expectEqual("an answer's message encoded and decoded", back.message, reply.message);
    return 0;
}
