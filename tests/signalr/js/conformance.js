// Runs the official SignalR JavaScript client against our test hub server, so
// that the server (and through it our C++ client's tests) speaks the real
// protocol. Started by the signalr conformance test with the hub address as
// its argument; prints "ok <step>" for every step that held and exits 0 when
// all did.
"use strict";

const assert = require("node:assert/strict");
const signalR = require("@microsoft/signalr");

const hubUrl = process.argv[2];
if (!hubUrl) {
    console.error("usage: node conformance.js <hub address>");
    process.exit(2);
}

function within(ms, promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: nothing after ${ms} ms`)), ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

async function main() {
    let tokens = 0;
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(hubUrl, {
            accessTokenFactory: () => `js-${++tokens}`,
            transport: signalR.HttpTransportType.WebSockets,
        })
        .withAutomaticReconnect([0, 100, 200])
        .configureLogging(signalR.LogLevel.Warning)
        .build();

    const notices = [];
    connection.on("notice", (...args) => notices.push(args));

    await within(5000, connection.start(), "start");
    assert.equal(connection.state, signalR.HubConnectionState.Connected);
    console.log("ok connect");

    const payload = { text: "नमस्ते", n: 3, list: [1, null, "x"] };
    assert.deepEqual(await connection.invoke("Echo", payload), payload);
    assert.equal(await connection.invoke("Nothing"), undefined);
    console.log("ok invoke with a result");

    await assert.rejects(connection.invoke("Fail", "x"), (error) => {
        assert.equal(error.message,
            "An unexpected error occurred invoking 'Fail' on the server. HubException: Nothing to fail.");
        return true;
    });
    await assert.rejects(connection.invoke("Missing"), /Method does not exist/);
    console.log("ok invoke with an error");

    // The server calls "notice" before it completes "PushMe"; one socket keeps
    // the order, so the call has arrived when the invocation completes.
    assert.equal(await connection.invoke("PushMe", "hello"), true);
    assert.deepEqual(notices, [["hello", 2]]);
    console.log("ok receive a server call");

    const reconnected = new Promise((resolve) => connection.onreconnected(resolve));
    await connection.send("DropMe");
    await within(5000, reconnected, "reconnect");
    assert.equal(await connection.invoke("Echo", 5), 5);
    assert.ok(tokens >= 2, `the token callback ran ${tokens} times`);
    await connection.invoke("PushMe", "again");
    assert.deepEqual(notices[1], ["again", 2]);
    console.log("ok reconnect after a drop");

    const closed = new Promise((resolve) => connection.onclose(resolve));
    await connection.stop();
    assert.equal(await within(5000, closed, "close"), undefined);
    console.log("ok stop");
}

main().then(
    () => process.exit(0),
    (error) => {
        console.error(`conformance failed: ${error && error.stack ? error.stack : error}`);
        process.exit(1);
    });
