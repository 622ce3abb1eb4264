#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class RemoteControl;
struct CommandLine;

// One request and one answer per connection to the instance socket, each a line of JSON:
//   {"command":"status"} | {"command":"ring","task":...,"output":...,"allOutputs":...}
//   | {"command":"stop","output":...}
// answered {"ok":true[,"status":{...}]} or {"ok":false,"error":"<why>"}.
QByteArray RequestLine(const CommandLine& line);
// What the instance answers to one request line; a line it cannot read is refused, never acted on.
QByteArray AnswerRequest(RemoteControl& control, const QByteArray& request);
// The status fields as the terminal shows them.
QString StatusText(const QJsonObject& status);
