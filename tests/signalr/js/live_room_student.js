// A second student in the room of a live class, on the official SignalR
// JavaScript client: joins the room on the sample backend's room hub, writes
// one message (over GraphQL, as students write), and waits for another
// student's message. Started by the live-room end-to-end test with the
// backend's address, the student's token, the class, the text to write and
// the text to wait for; prints "ok joined", "ok sent <message id>" and
// "ok heard <writer>", and exits 0 once it has heard it.
"use strict";

const signalR = require("@microsoft/signalr");

const [baseUrl, token, materialId, said, awaited] = process.argv.slice(2);
if (!baseUrl || !token || !materialId || !said || !awaited) {
    console.error("usage: node live_room_student.js <backend address> <token> <class> <text to write> <text to hear>");
    process.exit(2);
}

const limit = setTimeout(() => {
    console.error("the awaited message did not come within 180 s");
    process.exit(1);
}, 180_000);

const postDocument = `mutation ($materialId: String!, $text: String!, $doubt: Boolean!) {
  Quorvel_tutorMyLiveRoomPost(materialId: $materialId, text: $text, doubt: $doubt) { id text }
}`;

async function post(text) {
    const response = await fetch(`${baseUrl}/graphql`, {
        method: "POST",
        headers: { "content-type": "application/json", authorization: `Bearer ${token}` },
        body: JSON.stringify({ query: postDocument, variables: { materialId, text, doubt: false } }),
    });
    const answer = await response.json();
    if (answer.errors && answer.errors.length)
        throw new Error(`post: ${answer.errors[0].message}`);
    return answer.data.Quorvel_tutorMyLiveRoomPost;
}

async function main() {
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(`${baseUrl}/hubs/study/live`, {
            accessTokenFactory: () => token,
            transport: signalR.HttpTransportType.WebSockets,
        })
        .configureLogging(signalR.LogLevel.Warning)
        .build();

    // The room's other pushes are not this student's business.
    for (const target of ["deleted", "pinned", "settings", "poll", "hand", "stage", "talk", "speaker", "blocked"])
        connection.on(target, () => {});
    const heard = new Promise((resolve, reject) => {
        connection.on("message", (message) => {
            if (message.text === awaited)
                resolve(message);
        });
        connection.onclose((error) => reject(new Error(`connection closed: ${error}`)));
    });

    await connection.start();
    const joined = await connection.invoke("Join", materialId);
    console.log(`ok joined ${joined}`);
    const sent = await post(said);
    console.log(`ok sent ${sent.id}`);

    const message = await heard;
    console.log(`ok heard ${message.name}`);
    await connection.invoke("Leave", materialId);
    await connection.stop();
}

main().then(
    () => {
        clearTimeout(limit);
        process.exit(0);
    },
    (error) => {
        console.error(`live room student: ${error.stack || error}`);
        process.exit(1);
    });
