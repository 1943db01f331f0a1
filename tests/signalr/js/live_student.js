// A second student in a live test, on the official SignalR JavaScript client:
// joins the session on the sample backend's live-test hub, answers every
// question with its first option (or 1 for a number) as it arrives, and
// waits for the end. Started by the live-test end-to-end test with the
// backend's address, the student's token and the session; prints
// "ok joined", "ok answered <question>" and "ok finished rank <r> of <n>",
// and exits 0 at the end of the test.
"use strict";

const signalR = require("@microsoft/signalr");

const [baseUrl, token, sessionId] = process.argv.slice(2);
if (!baseUrl || !token || !sessionId) {
    console.error("usage: node live_student.js <backend address> <token> <session>");
    process.exit(2);
}

const limit = setTimeout(() => {
    console.error("no end of the test within 180 s");
    process.exit(1);
}, 180_000);

async function main() {
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(`${baseUrl}/hubs/study/livetest`, {
            accessTokenFactory: () => token,
            transport: signalR.HttpTransportType.WebSockets,
        })
        .configureLogging(signalR.LogLevel.Warning)
        .build();

    const answer = async (question) => {
        const choice = question.type === "NUMERIC" ? [] : [question.options[0].id];
        const numeric = question.type === "NUMERIC" ? 1 : null;
        const reply = await connection.invoke("AnswerWithLag", sessionId, question.questionId, choice, numeric, 0);
        console.log(`ok answered ${question.questionId} ${JSON.stringify(reply)}`);
    };
    connection.on("locked", () => {});
    connection.on("revealed", () => {});
    connection.on("question", (question) => {
        answer(question).catch((error) => console.error(`answer: ${error}`));
    });
    const finished = new Promise((resolve, reject) => {
        connection.on("finished", resolve);
        connection.on("cancelled", () => reject(new Error("the test was cancelled")));
        connection.onclose((error) => reject(new Error(`connection closed: ${error}`)));
    });

    await connection.start();
    const snapshot = await connection.invoke("Join", sessionId);
    console.log(`ok joined ${snapshot.status}`);
    if (snapshot.question && !snapshot.myAnswer && snapshot.questionState === "OPEN")
        await answer(snapshot.question);

    const result = await finished;
    console.log(`ok finished rank ${result.rank} of ${result.of}`);
    await connection.stop();
}

main().then(
    () => {
        clearTimeout(limit);
        process.exit(0);
    },
    (error) => {
        console.error(`live student: ${error.stack || error}`);
        process.exit(1);
    });
