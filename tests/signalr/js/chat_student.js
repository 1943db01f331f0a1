// A second student in a chat, on the official SignalR JavaScript client:
// talks to the sample backend's chat hub and its GraphQL as a student's
// client would, one step at a time as the chat end-to-end test asks.
// Started with the backend's address, the student's token and the chat.
//
// Steps, one a line on stdin, each answered on stdout once done:
//   connect         opens the chat hub               "ok connected"
//   disconnect      closes it                        "ok disconnected"
//   send <text>     writes <text> in the chat        "ok sent <message id>"
//   typing          tells the chat's members         "ok typing"
//   read            marks the chat read              "ok read"
//   quit            closes and exits 0
// and what the hub pushes for the chat, as it comes:
//   "heard message <sender name>: <text>", "heard read <reader>",
//   "heard typing <name>", "heard presence <student id> <online>".
// A step that fails prints "failed <step>: <why>" and exits 1.
"use strict";

const readline = require("node:readline");
const signalR = require("@microsoft/signalr");

const [baseUrl, token, chatId] = process.argv.slice(2);
if (!baseUrl || !token || !chatId) {
    console.error("usage: node chat_student.js <backend address> <token> <chat id>");
    process.exit(2);
}

// The test ends this program; one left behind by a crashed test ends itself.
const limit = setTimeout(() => {
    console.error("chat student: no quit within 300 s");
    process.exit(1);
}, 300_000);

const sendDocument = `mutation ($chatId: String!, $input: ChatMessageInput!) {
  Quorvel_tutorSendMyChatMessage(chatId: $chatId, input: $input) { id body }
}`;
const readDocument = `mutation ($chatId: String!) { Quorvel_tutorReadMyChat(chatId: $chatId) }`;

async function graphql(query, variables) {
    const response = await fetch(`${baseUrl}/graphql`, {
        method: "POST",
        headers: { "content-type": "application/json", authorization: `Bearer ${token}` },
        body: JSON.stringify({ query, variables }),
    });
    const answer = await response.json();
    if (answer.errors && answer.errors.length)
        throw new Error(answer.errors[0].message);
    return answer.data;
}

function makeConnection() {
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(`${baseUrl}/hubs/study/chat`, {
            accessTokenFactory: () => token,
            transport: signalR.HttpTransportType.WebSockets,
        })
        .configureLogging(signalR.LogLevel.Warning)
        .build();
    connection.on("message", (message) => {
        if (message.chatId === chatId)
            console.log(`heard message ${message.senderName}: ${message.body}`);
    });
    connection.on("read", (read) => {
        if (read.chatId === chatId)
            console.log(`heard read ${read.reader}`);
    });
    connection.on("typing", (typing) => {
        if (typing.chatId === chatId)
            console.log(`heard typing ${typing.name}`);
    });
    connection.on("presence", (presence) => {
        console.log(`heard presence ${presence.studentId} ${presence.online}`);
    });
    // The chat list's changes and live tests are not this student's business.
    for (const target of ["chat", "liveTestInvite"])
        connection.on(target, () => {});
    return connection;
}

let connection = null;

async function step(line) {
    const space = line.indexOf(" ");
    const verb = space < 0 ? line : line.slice(0, space);
    const rest = space < 0 ? "" : line.slice(space + 1);
    switch (verb) {
    case "connect":
        connection = makeConnection();
        await connection.start();
        return "ok connected";
    case "disconnect":
        if (connection)
            await connection.stop();
        connection = null;
        return "ok disconnected";
    case "send": {
        const data = await graphql(sendDocument, { chatId, input: { body: rest } });
        return `ok sent ${data.Quorvel_tutorSendMyChatMessage.id}`;
    }
    case "typing":
        if (!connection)
            throw new Error("not connected");
        await connection.invoke("Typing", chatId);
        return "ok typing";
    case "read":
        await graphql(readDocument, { chatId });
        return "ok read";
    case "quit":
        if (connection)
            await connection.stop();
        clearTimeout(limit);
        process.exit(0);
        return "";
    default:
        throw new Error(`no step is called "${verb}"`);
    }
}

// Steps run in order, each after the one before has finished.
let queue = Promise.resolve();
const input = readline.createInterface({ input: process.stdin });
input.on("line", (raw) => {
    const line = raw.trim();
    if (!line)
        return;
    queue = queue.then(() => step(line)).then(
        (answer) => console.log(answer),
        (error) => {
            console.log(`failed ${line}: ${error.message || error}`);
            process.exit(1);
        });
});
// The test went away: so does this student.
input.on("close", () => {
    queue.then(async () => {
        if (connection)
            await connection.stop().catch(() => {});
        process.exit(0);
    });
});
