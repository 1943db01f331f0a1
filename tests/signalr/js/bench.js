// The JavaScript side of bench_signalr: the official client receives a stream
// of small invocations from the test hub server and reports how long the
// measured stream took, as one JSON line {"frames": n, "seconds": s}.
//   node bench.js <hub address> <frames>
"use strict";

const signalR = require("@microsoft/signalr");

const [hubUrl, framesText] = process.argv.slice(2);
const frames = Number(framesText || 20000);

async function stream(connection, count, ticks) {
    ticks.count = 0;
    // The completion of "Stream" follows its frames on the same socket.
    await connection.invoke("Stream", count);
    if (ticks.count !== count)
        throw new Error(`received ${ticks.count} of ${count} frames`);
}

async function main() {
    const connection = new signalR.HubConnectionBuilder()
        .withUrl(hubUrl, { transport: signalR.HttpTransportType.WebSockets })
        .configureLogging(signalR.LogLevel.Error)
        .build();
    const ticks = { count: 0 };
    connection.on("tick", () => { ++ticks.count; });
    await connection.start();
    await stream(connection, 2000, ticks); // warm-up
    const start = process.hrtime.bigint();
    await stream(connection, frames, ticks);
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    await connection.stop();
    console.log(JSON.stringify({ frames, seconds }));
}

main().catch((error) => {
    console.error(`bench failed: ${error}`);
    process.exit(1);
});
